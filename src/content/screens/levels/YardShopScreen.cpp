/*
 * Builds the yard shop's screen: a row of round icons for the purchases, a panel that asks the
 * player to choose an item, and a button to leave. The widgets are handed to the screen component,
 * while the wording of the prompt is set from here, by a listener to the shop's progression.
 */
#include "content/screens/levels/YardShopScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/levels/ShellScreen.h"
#include "engine/ui/Label.h"
#include "minigames/yard/RoundProgression.h"
#include "minigames/yard/yardshop/Screen_YardShop.h"
#include "minigames/yard/yardshop/YardShop.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void BuildYardShopScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_YardShop>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);

    StackLayout& row = AddRow(root, "Purchases", At::Top(330).Sized(600, 120), 30);
    auto& rounds = row.Object().Add<MiniGameRoundProgression>();
    rounds.m_Root = row.Object();
    // The row starts without icons; this template says how one is made, with BuildRoundIcon
    // dressing the object and its new icon component together.
    rounds.m_IconPrefab = Template<MiniGameRoundProgressionIcon>(
        "Purchase", [](SceneObject& i_Icon) { BuildRoundIcon(i_Icon, i_Icon.Add<MiniGameRoundProgressionIcon>()); });
    screen.m_MiniGameRoundProgression = rounds;

    MenuObject& prompt = AddPanel(root, "ChooseAnItem");
    RectTransform& choose = AddGestureHint(prompt, "ChooseHint", "Tap what you want to buy", eHandGesture::Tap,
                                           At::Bottom(600), {0, 0}, true);
    // On the gang's errand the line says how many goods he is sent for, one a circle of the row.
    Label& line = *choose.Object().GetInChildren<Label>(eSearch::IncludeInactive);
    // The handler keeps a reference to the label, so it must not outlive it; the label's own
    // object is the subscriber.
    YardShop::OnStateProgressionUpdated.Subscribe(
        line.Object(), [&line](YardShop& i_Shop, YardShop::eStateProgression i_Step) {
            // The wording is settled once per Init step, and later steps leave it alone. With
            // IsWork set and a RoundAmount of 3 it reads "Buy 3 goods: tap one"; without an errand
            // the general line is put back, which clears the text of an earlier errand.
            if (i_Step != YardShop::eStateProgression::Init) return;
            const MiniGameRoundData& errand = i_Shop.GreenMission();
            line.SetText(errand.IsWork ? "Buy " + std::to_string(errand.RoundAmount) + " goods: tap one"
                                       : "Tap what you want to buy");
        });
    screen.m_SelectItemRoot = prompt;
    screen.m_CloseButton = AddButton(root, "CloseShop", "Done shopping", At::Bottom(200), eButtonLook::Decline);
}

} // namespace Cellblock
