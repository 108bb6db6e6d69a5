/*
 * Builds the welcome screen's vault: a card with a grid of prizes, a close button, and a popup
 * that describes one prize. Entries are made by buildEntry through the list's template, and each
 * has three looks whose taps go to the entry's StashUIContainer. A root controller on the panel
 * joins the list to the popup.
 */
#include "content/screens/welcome/VaultPanel.h"

#include "content/kit/Transitions.h"
#include "content/kit/WidgetSprites.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "hub/welcome/Screen_Welcome.h"
#include "hub/welcome/StashUIContainer.h"
#include "hub/welcome/StashUIController.h"
#include "hub/welcome/StashUIGraphics.h"
#include "hub/welcome/StashUIRootController.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Used both for the grid's cells and for the entry itself, so the two stay equal. Three columns
// take 900 of the card's 980 units, and a wider entry would soon run over its edge.
constexpr Vec2 k_Entry{300, 346};

/// A tile that is a button: a medallion over the prize's name.
StashUIGraphics& addLook(StashUIContainer& io_Entry, std::string i_Name, Color i_Color,
                         void (StashUIContainer::*i_Action)()) {
    Image& tile = AddBox(io_Entry, std::move(i_Name), At::Fill(8, 8), i_Color);
    tile.SetRaycastTarget(true);
    auto& button = tile.Object().Add<Button>();
    button.m_TargetGraphic = tile;
    // The action is a member of the container, so the tap is handled by the entry and not by the
    // look that was tapped.
    button.OnClick.Subscribe(io_Entry, i_Action);

    auto& look = tile.Object().Add<StashUIGraphics>();
    // Picture and title stay blank here, since the template does not know its prize. The backdrop
    // is added before the icon that shares its centre.
    look.IconBGs = {AddImage(tile, "Backdrop", {}, At::Top(122).Sized(216))};
    look.Icons = {AddImage(tile, "Icon", {}, At::Top(122).Sized(160))};
    look.Titles = {AddText(tile, "", At::Bottom(52).Sized(260, 88), 40)};
    return look;
}

// Stacks three looks that each fill the entry: closed, won and claimable. The first two open the
// description, and the third claims the prize.
void buildEntry(SceneObject& i_Root) {
    PlaceWidget(i_Root, At::Centre(), k_Entry);
    auto& entry = i_Root.Add<StashUIContainer>();

    entry.m_Close = addLook(entry, "ClosedPrize", k_Chrome, &StashUIContainer::DownToDescription);
    // Relies on addLook putting one image in each list. The grey backdrop and the dark tint turn
    // the prize into a silhouette.
    entry.m_Close->IconBGs[0]->SetDesaturation(1);
    entry.m_Close->Icons[0]->SetColor(k_Ink.WithAlpha(0.75f));
    AddIcon(*entry.m_Close, "🔒", At::TopRight(56, 186).Sized(84));

    entry.m_Open = addLook(entry, "WonPrize", Shade(k_Sky, 1.4f), &StashUIContainer::DownToDescription);
    Image& badge = AddBox(*entry.m_Open, "New", At::TopRight(66, 26).Sized(140, 60), k_Danger, 30);
    AddText(badge, "NEW", At::Fill(), 40, k_White);
    AddWobble(badge.Object(), 8);
    entry.m_Open->m_New = badge.Object();

    entry.m_CanClaim = addLook(entry, "ClaimablePrize", k_Reward, &StashUIContainer::DownClaim);
    AddPulse(AddIcon(*entry.m_CanClaim, "video", At::TopRight(62, 186).Sized(104)).Object(), 0.15f);
}

// Braced initialisers run in order, so the backdrop is added before the icon, and the designators
// must keep the order of the struct's fields.
StashUIRootController::DescriptionData addDescription(WidgetParent i_Parent) {
    const PopupParts popup = AddPopup(i_Parent, "Description", "CONTRABAND", {880, 1160});
    return {.Root = popup.Root,
            .IconBG = AddImage(popup.Card, "Backdrop", {}, At::Top(420)),
            .Icon = AddImage(popup.Card, "Icon", {}, At::Top(420)),
            .Description = AddText(popup.Card, "", At::Top(840).Sized(760, 190), 54),
            .BackButton =
                AddButton(popup.Card, "BackToVault", "BACK", At::Bottom(125).Sized(480, 150), eButtonLook::Neutral)};
}

} // namespace

void AddVaultPanel(Screen_Welcome& io_Screen) {
    MenuObject& panel = AddPanel(*io_Screen.m_Root, "Vault");
    Image& card = AddCard(panel, "Card", At::Bottom(740).Sized(980, 880));
    AddSlideIn(card.Object(), {0, -500});
    AddTitle(AddCard(card, "Tab", At::Top(-8).Sized(520, 130), k_Prisoner), "VAULT", At::Centre(0, 8).Sized(460, 100),
             80);

    auto& list = AddGrid(card, "Prizes", At::Centre(0, 14), 3, k_Entry).Object().Add<StashUIController>();
    // The grid is left empty here; this template is what its entries are built from.
    list.m_EntryTemplate = {"Prize", buildEntry};
    io_Screen.m_ExitFromPrizePlace = AddButton(card, "CloseVault", "CLOSE", At::Bottom(0).Sized(480, 150));
    io_Screen.m_PrizePlace = panel;

    auto& vault = panel.Object().Add<StashUIRootController>();
    vault.m_StashUIController = list;
    // The popup hangs on the panel and not on the card, so the card's slide does not carry it
    // along.
    vault.m_DescriptionData = addDescription(panel);
}

} // namespace Cellblock
