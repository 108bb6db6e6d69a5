/*
 * Plays the hub's arcade cabinet with a scripted finger and checks what its display, its buttons
 * and the stored coins and record show for it. Most tests build an ArcadeGame with a chosen purse,
 * walk up to the cabinet, pay by coins or by video, and then fight or stand still until the game
 * ends. The walk and the tap are coroutines that do their work when handed to Play, so their order
 * inside a test is the order of events. The cabinet's state tells when one stage has given way to
 * the next, and several tests wait on it before they look at anything else.
 */
#include "engine/core/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WorldLabel.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "hub/arcade/ArcadeMachineEnemy.h"
#include "hub/arcade/ArcadeMachineEnemySpawner.h"
#include "hub/arcade/ArcadeMachinePlayerController.h"
#include "hub/arcade/ArcadeScreen.h"
#include "hub/room/Room.h"
#include "hub/welcome/ButtonInteractiveObject.h"
#include "hub/welcome/Screen_Welcome.h"
#include "play/ArcadePlayer.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "sdk/local/LocalAdNetwork.h"
#include "support/ArcadeGame.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using eState = ArcadeMachineRoot::eState;
using testing::Contains;
using testing::IsSupersetOf;

// Buys exactly one game. A purse of 40 is offered the coin button and ends at 0, while a purse of
// 39 is offered the video instead.
constexpr int k_Cost = 40;

// Asks for the cabinet again at each call, because a test may relaunch the game between two uses
// and a kept reference would point into the old scene.
ArcadeMachineRoot& machine() {
    return ArcadeGame::Machine();
}

int coins() {
    return StorageManager::Instance().CoinsAmount();
}

// Gathers every label under the cabinet without regard to which panel it belongs to. The tests
// therefore match with Contains or IsSupersetOf, so other labels and their order do not matter.
std::vector<std::string> textsOnDisplay() {
    std::vector<std::string> texts;
    for (const WorldLabel* label : machine().Object().GetAllInChildren<WorldLabel>()) texts.push_back(label->Text());
    return texts;
}

// Needs a purse of at least k_Cost, since the coin button is not offered below that. The walk has
// to finish first, because it brings the cabinet's menu within the finger's reach.
Routine payWithCoins(Finger& i_Finger) {
    co_await GoToArcade(i_Finger);
    co_await TapArcadeButton(i_Finger, "ArcadePlayCoins");
}

/// Stands there until the score is shown.
Routine takeABeating(Finger& i_Finger) {
    co_await i_Finger.WaitUntil("the game is over", [] { return Visible("ArcadeGameOver"); });
}

// The purse covers one game, so 40 - 40 = 0 leaves the video as the only way to pay for the second
// one.
TEST(Arcade, IsPaidByCoinsThenByVideoAndKeepsTheRecordOverARelaunch) {
    ArcadeGame game(k_Cost);
    ASSERT_TRUE(game.Play(GoToArcade(game.Touch())));
    EXPECT_FALSE(Visible("ArcadePlayVideo"));
    ASSERT_TRUE(game.Play(TapArcadeButton(game.Touch(), "ArcadePlayCoins")));
    EXPECT_EQ(coins(), 0);

    ASSERT_TRUE(game.Play(BrawlUntil(game.Touch(), 15)));
    ASSERT_TRUE(game.Play(takeABeating(game.Touch())));
    // The brawl may end above 15, so the record is taken from the machine and not assumed. It is
    // kept as text because it is compared again after the relaunch, when the score itself is gone.
    const std::string record = std::to_string(machine().Score());
    EXPECT_GE(machine().Score(), 15);
    EXPECT_THAT(textsOnDisplay(), IsSupersetOf<std::string>({"NEW RECORD!", record, "BEST " + record}));
    ASSERT_TRUE(game.WaitFor(eState::Menu));

    // From here on the empty purse and the record can only come from storage.
    game.Relaunch();
    ASSERT_TRUE(game.WaitForMiniGame(GameConstants::eMiniGameType::Room));
    ASSERT_TRUE(game.Play(GoToArcade(game.Touch())));
    EXPECT_FALSE(Visible("ArcadePlayCoins"));
    ASSERT_TRUE(game.Play(TapArcadeButton(game.Touch(), "ArcadePlayVideo")));
    EXPECT_EQ(machine().State(), eState::Menu) << "not before the video has ended";
    ASSERT_TRUE(game.WaitFor(eState::Game));
    ASSERT_TRUE(game.Play(takeABeating(game.Touch())));
    // He strikes nobody in this game, so his 0 earns the plain ending and leaves the earlier
    // record standing as the best.
    EXPECT_THAT(textsOnDisplay(), IsSupersetOf<std::string>({"GAME OVER", "0", "BEST " + record}));
    EXPECT_EQ(coins(), 0);
}

TEST(Arcade, CanBePlayedWellOnSlowUnevenFramesAndAnyShapeOfScreen) {
    for (const IVec2& size : {IVec2(412, 960), IVec2(720, 960)}) {
        // A new game for each window size gives him a full purse again, and the frames last about
        // 50 ms instead of a steady 17.
        ArcadeGame game(k_Cost, {.WindowSize = size, .FrameTime = 1 / 20.f, .FrameJitter = 0.4f});
        ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
        ASSERT_TRUE(game.Play(BrawlUntil(game.Touch(), 20)));
        EXPECT_GE(machine().Score(), 20);
        EXPECT_TRUE(game.Play(LeaveArcade(game.Touch())));
    }
}

/// As the commercial fades, what shows through it is the game it bought, never the menu it was bought from.
TEST(Arcade, AWatchedVideoFadesOntoItsGame) {
    // A fade has about a third as many frames at 1/20 s as at 1/60 s, so a menu that lingers for
    // one frame would be on show for a larger part of it.
    for (const float frameTime : {1 / 60.f, 1 / 20.f}) {
        ArcadeGame game(0, {.FrameTime = frameTime});
        ASSERT_TRUE(game.Play(GoToArcade(game.Touch())));
        ASSERT_TRUE(game.Play(TapArcadeButton(game.Touch(), "ArcadePlayVideo")));
        // Looked up only after the tap, and then held, so that its opacity can be read on each
        // frame of the run below.
        const auto breaks = Scene::FindAll<CanvasGroup>();
        const auto found =
            std::ranges::find(breaks, "CommercialBreak", [](CanvasGroup* i_Group) { return i_Group->Object().Name(); });
        ASSERT_NE(found, breaks.end());
        const CanvasGroup& commercial = **found;
        int fadingFrames = 0;
        ASSERT_TRUE(game.RunUntil([&] {
            // An opaque break hides everything, so such frames are passed over and the run goes
            // on. Once the break is gone the same line returns true and ends the run. What remains
            // are the frames at an alpha below 1, through which the scene behind can be seen.
            if (!Visible("CommercialBreak") || commercial.Alpha() >= 1) return !Visible("CommercialBreak");
            ++fadingFrames;
            EXPECT_FALSE(Visible("ArcadeMenu")) << "at " << commercial.Alpha() << ", a frame every " << frameTime;
            return false;
        }));
        // Without this the test could pass without checking anything, for instance if the break
        // vanished in a single frame.
        EXPECT_GT(fadingFrames, 2);
        EXPECT_EQ(machine().State(), eState::Game);
    }
}

TEST(Arcade, AnIdleCabinetTakesNeitherCoinsNorAVideo) {
    // One coin decides which button is offered: 40 gives the coin button and 39 the video.
    for (const auto& [purse, button] :
         {std::pair(k_Cost, "ArcadePlayCoins"), std::pair(k_Cost - 1, "ArcadePlayVideo")}) {
        ArcadeGame game(purse);
        ASSERT_TRUE(game.Play(GoToArcade(game.Touch())));
        // Makes sure that this purse really is offered this button, so that the later tap is aimed
        // at something that worked a moment ago.
        ASSERT_TRUE(Visible(button));
        ASSERT_TRUE(game.Play(LeaveArcade(game.Touch())));
        // The buttons stay in a tap's range only while the camera backs away, so hold it where it was.
        machine().m_Camera->SetActive(true);
        game.Run(1);
        ASSERT_EQ(machine().State(), eState::Wait);
        ASSERT_TRUE(game.Play(TapArcadeButton(game.Touch(), button)));
        // Gives a wrongly accepted tap time to take the coins or open a break before both are
        // checked.
        game.Run(0.5f);

        EXPECT_EQ(coins(), purse);
        EXPECT_FALSE(Visible("CommercialBreak"));
    }
}

TEST(Arcade, AVideoThatFailsStartsNothing) {
    ArcadeGame game(0);
    // Has to be set before the button is tapped, as the tap is what asks for the video.
    GetSystem<Sdk::LocalAdNetwork>().Behaviour.IsSkipped = true;
    ASSERT_TRUE(game.Play(GoToArcade(game.Touch())));
    ASSERT_TRUE(game.Play(TapArcadeButton(game.Touch(), "ArcadePlayVideo")));
    // The wait is meant to run out: six seconds pass without a game, and the offer must still be
    // up afterwards for another try.
    EXPECT_FALSE(game.WaitFor(eState::Game, 6));
    EXPECT_TRUE(Visible("ArcadePlayVideo"));
}

TEST(Arcade, BeforeItsDayItShowsANoticeThatTheScriptedPlayerWalksAwayFrom) {
    // The last argument is the day that the notice names, here DAY 3.
    ArcadeGame game(k_Cost, {}, 3);
    ASSERT_TRUE(game.Play(GoToArcade(game.Touch())));
    EXPECT_THAT(textsOnDisplay(), Contains("DAY 3"));
    EXPECT_FALSE(Visible("ArcadeMenu"));
    EXPECT_TRUE(Player(game).ReachLevel());
}

TEST(Arcade, QuittingDropsTheScoreAndTheNextGameStartsAfresh) {
    // Pays for two games, 80 coins in all, because the first is abandoned and its coins are not
    // returned.
    ArcadeGame game(2 * k_Cost);
    ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
    ASSERT_TRUE(game.Play(BrawlUntil(game.Touch(), 2)));
    std::vector<eState> states;
    // Subscribed only after the brawl, so the list begins with what quitting causes and leaves out
    // the states that led into the game.
    ArcadeMachineRoot::OnStateUpdated.Subscribe([&](ArcadeMachineRoot&, eState i_State) { states.push_back(i_State); });

    ASSERT_TRUE(game.Play(LeaveArcade(game.Touch())));
    game.Run(6);
    // ElementsAre wants exactly these three changes in this order. The six seconds before it leave
    // time for an unwanted fourth to show up.
    EXPECT_THAT(states, testing::ElementsAre(eState::Wait, eState::Menu, eState::Wait));
    EXPECT_EQ(Scene::Find<Room>()->StateProgression(), Room::eStateProgression::Idle);
    EXPECT_EQ(StorageManager::Instance().ArcadeMachineHightscore(), 0);
    // An enemy from the abandoned game is still at the cabinet, and must be there before its state
    // is read. The next paid game has to clear it away.
    ASSERT_TRUE(NearestArcadeEnemy());
    EXPECT_EQ(NearestArcadeEnemy()->StateEnemy(), ArcadeMachineEnemy::eEnemyState::Hit);

    ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
    EXPECT_FALSE(NearestArcadeEnemy());
    EXPECT_THAT(textsOnDisplay(), IsSupersetOf<std::string>({"0", "LIVES 3"}));
}

TEST(Arcade, AStrikeFellsEveryoneInReachOnTheSideOfTheTap) {
    // The odd width puts the dividing line on a known pixel: 541 / 2 is 270 in whole numbers, so x
    // = 270 counts as right and x = 269 as left.
    ArcadeGame game(k_Cost, {.WindowSize = {541, 960}});
    // Must be in place before the game is paid for, so that the first wave is already this one of
    // four.
    machine().m_ArcadeMachineEnemySpawner->m_WaveData = {RangeIntValue(4), RangeValue(0.01f)};
    ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
    const auto enemies = [] { return machine().Object().GetAllInChildren<ArcadeMachineEnemy>(); };
    ASSERT_TRUE(game.RunUntil([&] { return enemies().size() == 4; }));
    game.Run(0.2f);
    const float reach = machine().m_PlayerController->AttackDistance();
    // Two stand in reach on the right, one a hundredth beyond it, and one on the left. The tap at
    // 270 therefore brings the score to 2, and the tap at 269 brings it to 3.
    const std::array places{1.f, reach - 0.01f, reach + 0.01f, -1.f};
    for (size_t i = 0; i < places.size(); ++i) {
        // Stopped before he is placed, or he would walk on and spoil distances that differ by only
        // 0.02.
        enemies()[i]->StopMove();
        enemies()[i]->Object().SetLocalPosition({places[i], 0, 0});
    }

    game.Tap(Vec2(270, 200));
    game.Run(0.5f);
    EXPECT_EQ(machine().Score(), 2);
    game.Tap(Vec2(269, 200));
    game.Run(0.5f);
    EXPECT_EQ(machine().Score(), 3);
    // Index 2 is the one just out of reach. The check relies on the felled enemies keeping their
    // places in the list.
    EXPECT_EQ(NearestArcadeEnemy(), enemies()[2]);
}

/// What the hint promises: a tap on either half strikes, on the fighter, the hint and the deck's buttons alike.
TEST(Arcade, ATapAnywhereInTheGameStrikesToItsSide) {
    ArcadeGame game(k_Cost);
    // With no enemies in the wave nothing can hit him or change the score, so strikes are counted
    // by the event and not by who falls.
    machine().m_ArcadeMachineEnemySpawner->m_WaveData = {RangeIntValue(0), RangeValue(1)};
    ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
    ArcadeMachinePlayerController& player = *machine().m_PlayerController;
    int strikes = 0;
    player.OnCreatedHit.Subscribe([&](ArcadeMachinePlayerController&, const auto&) { ++strikes; });
    // The fighter in the display's middle, the hint's hands, the deck's two buttons, the hearts and the score.
    const std::array taps{ScreenAt(0.5f, 0.52f), ScreenAt(0.49f, 0.5f), ScreenAt(0.1f, 0.35f), ScreenAt(0.86f, 0.35f),
                          ScreenAt(0.25f, 0.2f), ScreenAt(0.75f, 0.2f), ScreenAt(0.2f, 0.78f), ScreenAt(0.55f, 0.78f)};
    for (const Vec2& tap : taps) {
        const int before = strikes;
        game.Tap(tap);
        game.Run(0.35f);
        // Exactly one strike per tap: a tap swallowed by a button gives none, and one handled
        // twice gives two.
        EXPECT_EQ(strikes, before + 1) << "no strike at " << tap.x << ", " << tap.y;
        EXPECT_EQ(player.IsLeft(), tap.x < float(Display::Width() / 2)) << tap.x << ", " << tap.y;
    }
}

/// A newcomer reads the hint before anyone reaches him, and sees each one square up before his first blow.
TEST(Arcade, TheFirstBlowComesOnlyOnceTheHintHasBeenRead) {
    ArcadeGame game(k_Cost);
    ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
    const float start = Time::Now();
    std::optional<float> arrived;
    ASSERT_TRUE(game.RunUntil([&] {
        const ArcadeMachineEnemy* enemy = NearestArcadeEnemy();
        // The test for an empty value keeps the first arrival, as later frames would otherwise
        // move the time forward and shorten the measured wait.
        if (!arrived && enemy && enemy->StateEnemy() == ArcadeMachineEnemy::eEnemyState::WaitToHit)
            arrived = Time::Now();
        return machine().m_PlayerController->HealthCount() < ArcadeMachinePlayerController::k_FullHealth;
    }));
    EXPECT_GT(Time::Now() - start, 4.5f);
    // Checked before it is read, and it also fails if the blow landed without anyone having been
    // seen to square up.
    ASSERT_TRUE(arrived);
    EXPECT_GT(Time::Now() - *arrived, 0.9f) << "from the first one's stop to his blow";
}

TEST(Arcade, TheScoreOfALostGameStaysUpLongEnoughToRead) {
    ArcadeGame game(k_Cost);
    ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
    ASSERT_TRUE(game.Play(takeABeating(game.Touch())));
    // Together with the wait below this brackets the ending: the score is still up after 3.5
    // seconds, and the menu follows within about one more.
    game.Run(3.5f);
    EXPECT_TRUE(Visible("ArcadeGameOver"));
    EXPECT_TRUE(game.WaitFor(eState::Menu, 1));
}

TEST(Arcade, TwoHitsAtOnceCostOneHeart) {
    ArcadeGame game(k_Cost);
    ASSERT_TRUE(game.Play(payWithCoins(game.Touch())));
    ArcadeMachinePlayerController& player = *machine().m_PlayerController;

    EXPECT_TRUE(player.GetHit(k_Right));
    game.Run(0.1f);
    // GetHit returns whether the blow counted. The second comes 0.1 s after the first and is
    // refused, the third at 0.2 s counts, so two of his three lives are gone and 1 is left.
    EXPECT_FALSE(player.GetHit(k_Right));
    game.Run(0.1f);
    EXPECT_TRUE(player.GetHit(k_Right));
    EXPECT_EQ(player.HealthCount(), 1);
}

/// The cell before the first mission of the day on which the campaign opens the cabinet.
TEST(Arcade, OpensInTheCampaignOnTheFifthMorningWithItsPromptAndItsMenu) {
    const int firstOfDay5 = LevelCaseOf(GameConstants::eMiniGameType::Day5StartSecuence).Number;
    // Uses the plain harness and not ArcadeGame, so that the cabinet's opening day comes from the
    // game's own settings.
    GameHarness game;
    game.StartAtLevel(firstOfDay5).Launch();
    ASSERT_TRUE(game.WaitForMiniGame(GameConstants::eMiniGameType::Room));
    EXPECT_EQ(GameConfig::Instance().Levels.Day(), GameConfig::Instance().Settings.ArcadeMachine.Day);

    // The prompt is found by the type of its spot, and kept, because it is looked at both while it
    // is hidden and after it has come up.
    Ref<SceneObject> prompt;
    for (const auto& button : Scene::Find<Screen_Welcome>()->m_SimpleScreenData.m_InteractiveObjectButtons)
        if (button->Type == WelcomeRoomActiveObjects::eType::ArcadeMachine) prompt = button->Button->Object();
    const auto isLying = [] { return Scene::Find<Room>()->StateProgression() == Room::eStateProgression::RestInBed; };
    ASSERT_TRUE(game.RunUntil(isLying));
    game.Run(1);
    EXPECT_FALSE(prompt->IsActiveInHierarchy()) << "over a cabinet that he cannot walk to from his bed";

    Finger& finger = game.Touch();
    ASSERT_TRUE(game.Play(finger.Tap(ScreenAt(0.5f, 0.45f)))); // out of bed
    ASSERT_TRUE(game.RunUntil([] { return Scene::Find<Room>()->StateProgression() == Room::eStateProgression::Idle; }));
    game.Run(1);
    // Stricter than being visible: there has to be a point at which a finger can hit it, though he
    // has not yet taken a step towards the cabinet.
    EXPECT_TRUE(TapPointOf(prompt.Get())) << "wherever he stands";

    ASSERT_TRUE(game.Play(GoToArcade(finger)));
    EXPECT_TRUE(Visible("ArcadeMenu"));
    EXPECT_FALSE(Visible("ArcadeNotice"));
    // The cell's own layer over the cabinet starts nothing, so it offers no button.
    const ArcadeScreen& overlay = *Scene::Find<Screen_Welcome>()->m_ArcadeScreen;
    for (const Ref<Button>& button : {overlay.m_ExitButton, overlay.m_PlayRVButton, overlay.m_PlayCoinButton})
        EXPECT_FALSE(button->Object().IsActiveInHierarchy());
}

TEST(Arcade, OnlyAJsonRecordIsAStrike) {
    using Fighter = ArcadeMachineFighterController;
    const auto limbOf = [](const char* i_Text) {
        // value() throws on text that was refused, so a good record that is not read fails the
        // test instead of passing as some default limb.
        return Fighter::AnimationEventData::FromText(i_Text).value().HitType;
    };
    EXPECT_EQ(limbOf(R"({"EventType":0,"HitType":3})"), Fighter::eHitType::LegRight);
    // A record without fields is still a record, and takes the left hand as its limb.
    EXPECT_EQ(limbOf("{}"), Fighter::eHitType::HandLeft);
    // Being valid JSON is not enough: 3 and [0,3] parse but are not objects. The last two are an
    // object cut short and a limb given as a word.
    for (const char* text : {"", "TakeObject", "3", "[0,3]", R"({"EventType":0)", R"({"HitType":"leg"})"})
        EXPECT_FALSE(Fighter::AnimationEventData::FromText(text)) << text;
}

} // namespace
} // namespace Cellblock
