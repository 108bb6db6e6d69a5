/*
 * Builds the screen that pays out a won mission on a day that goes on. Coins and prize are two
 * offers on one root, and their buttons share the same two places, so they are alternatives and
 * not a list. The builder sets the screen up, lays the backdrop, ribbon and day row, then hands
 * the screen references to the parts of each offer.
 */
#include "content/screens/MissionCompletedScreen.h"

#include "content/screens/DayRow.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/RewardKit.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/PrizeProgression.h"
#include "ui/screens/Screen_MiniGameCompleted.h"

namespace Cellblock {

namespace {

// The main button spans -550 to -370, which is -460 with 90 to each side, so the second one has to
// stay below that.
const Placement k_MainButton = At::Centre(0, -460).Sized(780, 180);
const Placement k_SecondButton = At::Centre(0, -650);

void addCoinOffer(Screen_MiniGameCompleted::ClaimMoneyData& i_Offer, SceneObject& i_Root) {
    SceneObject& heap = AddCoinHeap(i_Root, At::Centre(0, 40));
    heap.SetLocalScale(Vec3(1.25f));
    // The heap hangs on the screen's root and not on the CoinOffer panel, so hiding the panel does
    // not hide it; the screen gets it as a reference of its own.
    i_Offer.MoneyIcon = AddPopIn(heap, 0.2f);
    i_Offer.Root = AddPanel(i_Root, "CoinOffer");

    const ClaimButtonParts video =
        AddClaimButton(*i_Offer.Root, "ClaimVideo", "CLAIM {0}", k_MainButton, eButtonLook::Video);
    // The braces fill the struct by position, so their order has to follow its declaration. The
    // plain claim below has no multiplier.
    i_Offer.ClaimMoneyRV = {video.Button.Object(), video.Panel, AddMultiplierBadge(video.Button), video.Button};
    const ClaimButtonParts plain =
        AddClaimButton(*i_Offer.Root, "ClaimPlain", "Claim {0}", k_SecondButton, eButtonLook::Decline);
    i_Offer.ClaimMoneySimple = {plain.Button.Object(), plain.Panel, plain.Button};
}

void addPrizeOffer(Screen_MiniGameCompleted& i_Screen, SceneObject& i_Root) {
    i_Screen.m_PrizeProgression = AddPrize(i_Root, "Prize", At::Centre(0, 50));
    i_Screen.m_PrizeProgression->m_DelayProgression = 0.5f;
    AddPopIn(i_Screen.m_PrizeProgression->Object(), 0.15f);

    i_Screen.m_TapToContinue = AddButton(i_Root, "Continue", "CONTINUE", k_MainButton);
    // Of the three buttons here only this one is widened to the whole screen; the video and the
    // refusal need an aimed press.
    TakeTapsAnywhere(*i_Screen.m_TapToContinue);
    i_Screen.m_ClaimItemRV = AddButton(i_Root, "ClaimPrize", "GET IT", k_MainButton, eButtonLook::Video);
    // The title is a child of the video button, so it comes and goes with it.
    AddPulse(
        AddTitle(*i_Screen.m_ClaimItemRV, "PRIZE UNLOCKED!", At::Centre(0, 210).Sized(900, 120), 88, Palette::k_Reward)
            .Object());
    i_Screen.m_LooseItem = AddButton(i_Root, "SkipPrize", "Maybe later", k_SecondButton, eButtonLook::Decline);
    Label& claimed = AddTitle(i_Root, "IT'S YOURS!", At::Centre(0, -430).Sized(900, 140), 110, Palette::k_Go);
    claimed.Object().SetName("PrizeClaimed");
    AddPopIn(claimed.Object());
    i_Screen.m_ClaimedMark = claimed.Object();
    for (Button* button : {i_Screen.m_TapToContinue, i_Screen.m_ClaimItemRV, i_Screen.m_LooseItem})
        AddPopIn(button->Object());
}

} // namespace

void BuildMissionCompletedScreen(SceneObject& i_Object) {
    auto& screen = i_Object.Add<Screen_MiniGameCompleted>();
    SceneObject& root = SetUpScreen(screen, {MenuScreenBaseV2::eTypeEvent::LevelCompletedNotLastDay});
    screen.m_DelayToOpen = 0.7f; // longer than the fade, or it would flash between missions that chain

    screen.m_GlowData = {AddRewardBackdrop(root, 40), Palette::k_Reward, Palette::k_Water};
    AddRibbon(root, "MISSION DONE!", At::Centre(0, 600), Palette::k_Leaf);
    SceneObject& row = AddDayRow(root, At::Centre(0, 440), eDayRowLook::Won);
    row.SetLocalScale(Vec3(1.25f));
    AddPopIn(row, 0.15f);
    addCoinOffer(screen.m_ClaimMoneyData, root);
    addPrizeOffer(screen, root);
    AddConfetti(root);
}

} // namespace Cellblock
