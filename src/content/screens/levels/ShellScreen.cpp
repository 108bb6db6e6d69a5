/*
 * Builds the shell game's screen: the opening question, the begin panel, the round icons, the
 * bids, the pick hint, the victory panel and two short calls. Most helpers fill fields of
 * Screen_Shell, which then has the parts to work with. The two calls need no such field, as they
 * subscribe to ShellMiniGame's static events and switch themselves. Bids and round icons are
 * handed over as templates, from which copies can be made.
 */
#include "content/screens/levels/ShellScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/RewardKit.h"
#include "engine/tween/Tweens.h"
#include "minigame/world/Scaler.h"
#include "minigames/yard/RoundProgression.h"
#include "minigames/yard/shell/BidButtonRoot.h"
#include "minigames/yard/shell/Screen_Shell.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eIcon = RoundProgressionIcon::eState;

// The height is the sum of its parts: a card of 200 at the top and a button of 130 at the bottom
// fill 330 with no overlap. Change one and the others have to follow.
constexpr Vec2 k_BidCard{290, 330};
constexpr float k_MissTime = 1.6f; ///< real seconds

/// A bid: its amount on a card, over a green button that pays it, or a yellow one that gets it for a video.
void buildBidButton(SceneObject& i_Object) {
    RectTransform& place = PlaceWidget(i_Object, At::Centre().Sized(k_BidCard.x, k_BidCard.y));
    auto& bid = i_Object.Add<BidButtonRoot>();
    Image& card = AddCard(place, "Card", At::Top(0).Sized(k_BidCard.x, 200), k_Paper);
    bid.m_GraphicsData.BG = card;
    bid.m_BidText = AddText(card, "$10", At::Centre(0, 10), 84, k_Go);
    // Both buttons lie on the same spot under the card, so a bid has room to show just one of
    // them. BidButtonRoot holds both.
    bid.m_Simple = AddButton(place, "BetCoins", "BET", At::Bottom(0).Sized(260, 130));
    bid.m_RV = AddButton(place, "BetVideo", "FREE", At::Bottom(0).Sized(260, 130), eButtonLook::Video);
    AddPopIn(place.Object());
}

void buildBids(SceneObject& i_Root, Screen_Shell& io_Screen) {
    MenuObject& panel = AddPanel(i_Root, "Bids");
    AddHintLine(panel, "Place your bet: win double!", At::Bottom(830));
    // The row is 1000 wide with gaps of 40. Three bids of 290 take 950 and fit; a fourth would
    // bring it to 1280.
    io_Screen.m_BidData = {
        .Root = panel,
        .BidParent = AddRow(panel, "BidRow", At::Bottom(440).Sized(1000, k_BidCard.y), 40).Object(),
        .BidButtonRootPrefab = Template<BidButtonRoot>("BidButton", buildBidButton),
    };
    io_Screen.m_ButtonClose = AddButton(panel, "Leave", "Leave the table", At::Bottom(190), eButtonLook::Decline);
}

void buildPick(SceneObject& i_Root, Screen_Shell& io_Screen) {
    MenuObject& panel = AddPanel(i_Root, "PickACup");
    AddGestureHint(panel, "PickHint", "Tap the cup with the ball", eHandGesture::Tap, At::Bottom(560), {0, 0}, true);
    // The whole panel is handed over, so that the words and the hand come and go together.
    io_Screen.m_SelectYouCup = panel;
}

/// A line while the cups go round, and a word when the chosen one is empty.
void buildCalls(SceneObject& i_Root) {
    SceneObject& watch = *HintLineObject(AddHintLine(i_Root, "Watch the ball!", At::Bottom(300))).Parent();
    watch.SetActive(false);
    // The subscription belongs to the object and has to work while that is inactive, since this
    // callback is what turns it on. Steps other than SortCups turn it off again.
    ShellMiniGame::OnStateProgressionUpdated.Subscribe(
        watch, [&watch](ShellMiniGame&, ShellMiniGame::eStateProgression i_Step) {
            watch.SetActive(i_Step == ShellMiniGame::eStateProgression::SortCups);
        });
    SceneObject& miss = AddTitle(i_Root, "Not that one!", At::Centre(0, 420), 110, k_Danger).Object();
    miss.SetActive(false);
    AddPopIn(miss);
    // The lambda keeps a bare reference to the title, so the title is also the owner of the
    // subscription and of the timer below.
    ShellMiniGame::OnGreenMissionProgression.Subscribe(miss, [&miss](bool i_IsWin) {
        if (i_IsWin) return;
        // Activating it comes first, and the timer then takes it away after 1.6 seconds.
        miss.SetActive(true);
        Tweens::After(miss, k_MissTime, [&miss] { miss.SetActive(false); });
    });
}

void buildVictory(SceneObject& i_Root, Screen_Shell& io_Screen) {
    MenuObject& panel = AddPanel(i_Root, "FoundIt");
    AddRibbon(panel, "YOU FOUND IT!", At::Centre(0, 480), k_Prisoner);
    // The {0} in both labels is a slot for the amount, which is not known while the screen is
    // built.
    const ClaimButtonParts video =
        AddClaimButton(panel, "ClaimVideo", "CLAIM {0}", At::Bottom(430).Sized(780, 180), eButtonLook::Video);
    const ClaimButtonParts plain =
        AddClaimButton(panel, "ClaimPlain", "Claim {0}", At::Bottom(240), eButtonLook::Decline);
    // The multiplier badge goes on the video button alone, as the plain claim has no multiplier to
    // show.
    io_Screen.m_VictoryData = {
        .Root = panel,
        .SimpleClaimPanel = plain.Panel,
        .RVClaimPanel = video.Panel,
        .CollectRVMultText = AddMultiplierBadge(video.Button),
        .ClaimSimple = plain.Button,
        .ClaimRV = video.Button,
    };
}

void buildRounds(SceneObject& i_Root, Screen_Shell& io_Screen) {
    // Wide enough for the three rounds that the begin panel promises: three icons of 110 and two
    // gaps of 30 take 390 of the 600.
    StackLayout& row = AddRow(i_Root, "Rounds", At::Top(330).Sized(600, 120), 30);
    auto& rounds = row.Object().Add<ShellGreenMissionProgression>();
    rounds.m_Root = row.Object();
    // The game's own icon type is added first and then passed to the shared builder as its base
    // type, so that another game can give its own type the same look.
    rounds.m_IconPrefab = Template<ShellGreenMissionProgressionIcon>(
        "Round", [](SceneObject& i_Icon) { BuildRoundIcon(i_Icon, i_Icon.Add<ShellGreenMissionProgressionIcon>()); });
    io_Screen.m_GreenMissionProgression = rounds;
}

} // namespace

void BuildRoundIcon(SceneObject& i_Icon, RoundProgressionIcon& io_Icon) {
    RectTransform& place = PlaceWidget(i_Icon, At::Centre().Sized(110));
    AddImage(place, "Plate", Sprite::Circle(), At::Centre().Sized(110), k_Ink.WithAlpha(0.7f));
    // The three drawings share one place on the plate, each paired with the state it stands for,
    // so just the one that matches should be seen.
    io_Icon.m_IconDatas = {
        {AddImage(place, "Empty", Sprite::Ring(0.16f), At::Centre().Sized(80), k_Paper).Object(), eIcon::Empty},
        {AddIcon(place, "✅", At::Centre().Sized(84)).Object(), eIcon::Win},
        {AddIcon(place, "❌", At::Centre().Sized(84)).Object(), eIcon::Lose},
    };
    // The pop starts at one and a half times the size and shrinks: the plate of 110 begins at 165.
    // OutBack carries it a little below its final size before it settles.
    auto& pop = i_Icon.Add<Scaler>();
    pop.SetInitialScaleStart = true;
    pop.InitialScale = Vec3(1.5f);
    pop.FinalScale = Vec3(1);
    pop.Duration = 0.3f;
    pop.Ease = eEase::OutBack;
    io_Icon.m_Scaler = pop;
}

void BuildShellScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_Shell>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);

    const QuestionParts question = AddVideoQuestion(root, "🥤", "Find the ball under the cups and double your bet!");
    screen.m_QuestionData = question.Question;
    screen.m_QuestionGreenMarker = AddBeginPanel(root, "Find the ball in 3 rounds", "PLAY");
    buildRounds(root, screen);
    buildBids(root, screen);
    buildPick(root, screen);
    buildVictory(root, screen);
    buildCalls(root);
}

} // namespace Cellblock
