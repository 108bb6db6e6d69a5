/*
 * Builds three screens that come up over the game: a question about a video, an offer of coins and
 * the payout of a side mission. All are overlay screens with no kinds of level, so code has to
 * open them. Each builder fills the root and stores in the screen the buttons, texts and claim
 * panels that it works with.
 */
#include "content/screens/OfferScreens.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/RewardKit.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/Screen_AddCoinsRV.h"
#include "ui/screens/Screen_MiniGameRV.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

void BuildVideoQuestionScreen(SceneObject& i_Object) {
    auto& screen = AddOverlayScreen<Screen_MiniGameRV>(i_Object);
    const QuestionParts parts = AddVideoQuestion(*screen.m_Root, "💰", "Want to play?");
    // AddVideoQuestion leaves its pop-up inactive. Here the screen's own root does the hiding, so
    // the pop-up has to be on, or the opened screen would show nothing.
    parts.Question.Root->Object().SetActive(true);
    screen.m_QuestionData = parts.Question;
    screen.m_Title = parts.Text;
}

void BuildAddCoinsScreen(SceneObject& i_Object) {
    auto& screen = AddOverlayScreen<Screen_AddCoinsRV>(i_Object);
    const PopupParts popup = AddPopup(*screen.m_Root, "Offer", "EASY MONEY", {880, 1060});
    popup.Root.Object().SetActive(true);
    CoverTheHud(popup.Root.Object());
    screen.m_Title = AddText(popup.Card, "", At::Top(175).Sized(760, 150), 62);
    // At 0.85 the heap of 560 by 420 takes 476 by 357 units of the card.
    AddCoinHeap(popup.Card, At::Top(450)).SetLocalScale(Vec3(0.85f));

    // The {0} is the slot for the amount, which goes through the FormattedText that AddClaimButton
    // puts on the label.
    const ClaimButtonParts claim =
        AddClaimButton(popup.Card, "ClaimVideo", "GET {0}", At::Bottom(275).Sized(680, 160), eButtonLook::Video);
    screen.m_Claim = claim.Button;
    screen.m_Panel = claim.Panel;
    screen.m_NoThanks = AddButton(popup.Card, "No", "No thanks", At::Bottom(115), eButtonLook::Decline);
    AddPopIn(screen.m_NoThanks->Object());
}

void BuildSideVictoryScreen(SceneObject& i_Object) {
    auto& screen = AddOverlayScreen<Screen_MiniGameYellowVictory>(i_Object);
    SceneObject& root = *screen.m_Root;
    CoverTheHud(root); // it comes up over a level's screen
    AddRewardBackdrop(root, 60);
    AddRibbon(root, "NICE HUSTLE!", At::Centre(0, 540), Palette::k_Prisoner);
    SceneObject& heap = AddCoinHeap(root, At::Centre(0, 60));
    heap.SetLocalScale(Vec3(1.25f));
    AddPopIn(heap, 0.2f);

    const ClaimButtonParts video =
        AddClaimButton(root, "ClaimVideo", "CLAIM {0}", At::Centre(0, -460).Sized(780, 180), eButtonLook::Video);
    screen.m_ClaimRV = video.Button;
    screen.m_RVClaimPanel = video.Panel;
    // The badge belongs to the video button alone; the plain claim has no multiplier to show.
    screen.m_CollectRVMultText = AddMultiplierBadge(video.Button);
    const ClaimButtonParts plain =
        AddClaimButton(root, "ClaimPlain", "Claim {0}", At::Centre(0, -650), eButtonLook::Decline);
    screen.m_ClaimSimple = plain.Button;
    screen.m_SimpleClaimPanel = plain.Panel;
    AddConfetti(root);
}

} // namespace Cellblock
