/*
 * Plays the yard's drawing fight with a simulated finger and checks what shapes, slowness, punches
 * and falls do to both fighters, their bars, the crowd and the level's end. The fixture's
 * reachFight comes first in each of its tests: it launches the game, plays up to the fight and
 * only then subscribes the recorders that the checks read. A test then usually holds the rival
 * back, draws the wanted shape or a wrong one, and lets time run until the punches have landed.
 * Some tests skip the finger and raise a fighter's hit event, or change his delays, to force a
 * rare order of events. The last two tests stand outside the fixture and set up what they need
 * themselves.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/config/minigames/DrawFightData.h"
#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/characters/CharacterFollowToPlayer.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigames/yard/drawfight/CharacterDrawFight.h"
#include "minigames/yard/drawfight/DrawFight.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"
#include "minigames/yard/drawfight/HealthBar.h"
#include "minigames/yard/drawfight/KickBottle.h"
#include "minigames/yard/drawfight/Knife.h"
#include "minigames/yard/drawfight/Screen_DrawFight.h"
#include "minigames/yard/drawfight/YardCrowdController.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using eStep = DrawFight::eStateProgression;

// Expects reachFight before any other helper, since the static ones dereference a level that must
// already be in the scene. Helpers that use ASSERT_TRUE return void because a fatal gtest
// assertion returns from the function it stands in.
class YardFight : public testing::Test {
protected:
    /// Launches with these healths, and plays until the fight has begun and the tutorial card has had that long.
    void reachFight(int i_PlayerHealth = 3, int i_EnemyHealth = 4, float i_CardSeconds = 0.5f) {
        // The healths are set before the launch, so the level starts with them. They decide how
        // much of a bar one punch takes: with the defaults a quarter of the rival's and a third of
        // the player's.
        m_Game.Configure([=](GameConfig& io_Config) {
            io_Config.MiniGames.DrawFight.PlayerHealth = i_PlayerHealth;
            io_Config.MiniGames.DrawFight.EnemyHealth = i_EnemyHealth;
        });
        LevelCase{GameConstants::eMiniGameType::DrawFight}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        ASSERT_TRUE(m_Player.PlayUntil([] { return level().StateProgression() == eStep::Fight; }));
        m_Game.Run(i_CardSeconds); // the tutorial card on its way out
        // Subscribed only once the fight is on, so nothing from the way there is recorded.
        DrawGestureControllerBase::OnGestureResult.Subscribe(
            [this](bool i_IsRight) { m_Results.push_back(i_IsRight); });
        DrawFight::OnPlayerGetHit.Subscribe([this] { ++m_PlayerHits; });
        // Winning and losing feed the same counter, so a test can tell that the level ended
        // exactly once, whichever way it went.
        MiniGameBase::OnMiniGameCompleted.Subscribe([this] { ++m_Ends; });
        MiniGameBase::OnMiniGameFail.Subscribe([this] { ++m_Ends; });
    }

    // Looked up on each call instead of being kept, so no helper holds on to a level that a retry
    // has replaced.
    static DrawFight& level() { return *Scene::Find<DrawFight>(); }
    static CharacterDrawFight& player() { return level().PlayerFighter(); }
    static CharacterDrawFight& rival() { return level().EnemyFighter(); }
    // A right shape changes this at once, so a test that needs the earlier gesture has to copy it
    // before drawing.
    static eGestureType wanted() { return level().m_DrawGestureControllerFight->CurrentGesture(); }

    /// Draws the model of a gesture across the middle of the screen, as a finger would.
    void draw(eGestureType i_Type) {
        const auto& line =
            GameConfig::Instance().Settings.Gestures.GetGesture(i_Type)->Patterns.front().Shape.Lines.front();
        std::vector<Vec2> points;
        // The pattern is centred by taking 0.5 off both coordinates, then scaled by half the
        // screen's width on both axes, which keeps its proportions. On a screen 1000 wide, the
        // pattern point (1, 0.5) lands 250 to the right of the anchor and level with it.
        for (const Vec2& point : line.Points)
            points.push_back(ScreenAt(0.5f, 0.4f) + (point - 0.5f) * 0.5f * Display::Size().x);
        // A closed line does not repeat its first point at the end, so the finger has to be led
        // back there or the last side would be left out.
        if (line.IsClosed) points.push_back(points.front());
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(points.front())));
        for (std::size_t i = 1; i < points.size(); ++i)
            ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(points[i], 1.3f)));
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
        // Gives the fight a few frames to judge the stroke, because some tests read m_Results
        // straight after drawing.
        m_Game.Run(0.1f);
    }
    void scribble() {
        // A short slanting stroke, 0.04 of the screen one way and 0.02 the other, that is judged
        // but matches no gesture: it puts a false into m_Results.
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Drag(ScreenAt(0.3f, 0.3f), ScreenAt(0.34f, 0.32f))));
        m_Game.Run(0.1f);
    }
    /// Keeps the rival from punching on his own.
    static void calmRival() { rival().m_AiData.DelayToAttackNow = 1000; }
    /// Until both have played out their punches.
    void settle() { m_Game.Run(1); }

    // Declared before m_Player, which is built from it; members are initialised in the order of
    // their declaration.
    GameHarness m_Game;
    Player m_Player{m_Game};
    // One entry for each judged stroke, in the order drawn: true for the wanted shape, false for a
    // wrong or unknown one.
    std::vector<bool> m_Results;
    int m_PlayerHits = 0, m_Ends = 0;
};

// On a slow machine many steps of the finger come between two frames; each of them is part of the shape, corners and
// all, and the point where it leaves the glass too.
TEST_F(YardFight, AShapeDrawnFasterThanTheFramesComeIsTakenWhole) {
    reachFight();
    calmRival();
    const eGestureType shape = wanted();
    const auto& line = GameConfig::Instance().Settings.Gestures.GetGesture(shape)->Patterns.front().Shape.Lines.front();
    std::vector<Vec2> points;
    // A closed line has one side more than an open one. With four points, i runs from 1 to 4 when
    // closed, and the last side goes from point 3 to point 4 % 4 = 0; when open it stops at 3.
    for (std::size_t i = 1; i < line.Points.size() + (line.IsClosed ? 1 : 0); ++i)
        for (int step = 0; step < 10; ++step)
            points.push_back(Lerp(line.Points[i - 1], line.Points[i % line.Points.size()], float(step) / 10));
    // The steps on each side run from 0/10 to 9/10, so each corner comes once, as the start of the
    // next side, and the very last point has to be added here. An open line of four points gives 3
    // * 10 + 1 = 31 points.
    points.push_back(line.IsClosed ? line.Points.front() : line.Points.back());
    const auto at = [](Vec2 i_Point) { return ScreenAt(0.5f, 0.4f) + (i_Point - 0.5f) * 0.5f * Display::Size().x; };
    Input::FeedPointer(0, ePointerPhase::Down, at(points.front()));
    m_Game.Step();
    // No frame is stepped inside this loop, so all these moves wait for the same one. The bound
    // leaves out the last point, which arrives only with the finger's lift.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) Input::FeedPointer(0, ePointerPhase::Move, at(points[i]));
    m_Game.Step(); // the whole shape but its last step, in one frame
    Input::FeedPointer(0, ePointerPhase::Up, at(points.back()));
    m_Game.Run(0.3f);
    EXPECT_EQ(m_Results, std::vector{true}) << EnumName(shape);
}

// The card shows how long the rival leaves for the shape: it runs down to his punch, and is full again after it.
TEST_F(YardFight, TheCardShowsTheTimeLeftBeforeHePunches) {
    reachFight(5, 4);
    const Image* fill = nullptr;
    for (const Image* image : Scene::FindByName("PunchClock")->GetAllInChildren<Image>())
        if (image->Object().Name() == "Fill") fill = image;
    ASSERT_TRUE(fill);
    // Refers to the live image, so each later FillAmount() gives the value of that moment; start
    // is a copy and keeps the first one.
    const Image& clock = *fill;
    const float start = clock.FillAmount();
    m_Game.Run(2);
    EXPECT_GT(start, 0.8f);
    EXPECT_LT(clock.FillAmount(), start - 0.2f);
    // Nothing is drawn in this test, so this punch can only come from the rival's own clock
    // running out.
    ASSERT_TRUE(m_Game.RunUntil([this] { return m_PlayerHits == 1; }, 5));
    m_Game.Run(0.2f);
    EXPECT_GT(clock.FillAmount(), 0.8f);
}

TEST_F(YardFight, ARightShapeIsAPunchAndAWrongOrUnknownOneLetsTheRivalPunch) {
    reachFight();
    calmRival();
    const eGestureType first = wanted();
    draw(first);
    settle();
    EXPECT_EQ(rival().GetHitCount(), 1);
    // A right shape brings a different one to draw, while the wrong ones further down leave the
    // same one wanted.
    EXPECT_NE(wanted(), first);
    EXPECT_FLOAT_EQ(rival().m_HealthBar->Progress(), 0.75f);

    const eGestureType second = wanted();
    // Pushed out again before each stroke, since an exchange of punches can give the rival a new
    // and shorter wait, and a punch of his own would spoil the counts.
    calmRival();
    // Draws a horizontal line as the wrong shape, unless that is the wanted one, in which case a
    // vertical line takes its place.
    draw(second == eGestureType::LineH ? eGestureType::LineV : eGestureType::LineH);
    settle();
    calmRival();
    scribble();
    settle();
    EXPECT_EQ(player().GetHitCount(), 2);
    EXPECT_EQ(m_PlayerHits, 2);
    EXPECT_EQ(wanted(), second);
    EXPECT_EQ(m_Results, (std::vector{true, false, false}));
    // Two punches out of a health of three leave one third of the bar.
    EXPECT_FLOAT_EQ(player().m_HealthBar->Progress(), 1 - 2.f / 3);
}

// A punch can be on its way when the other fighter's lands: its event comes after the fall, and must change nothing.
TEST_F(YardFight, AShapeDrawnWhileTheTutorialCardFadesCounts) {
    // The card gets 0.05 seconds here instead of the usual half second, so it is still on screen
    // when the stroke starts. The check that follows makes sure of that, as otherwise the test
    // would pass without trying the overlap.
    reachFight(3, 4, 0.05f);
    ASSERT_TRUE(Visible("InfoPanel")) << "the card is still fading";
    calmRival();
    draw(wanted());
    EXPECT_EQ(m_Results, std::vector{true});
}

// A punch taken for a wrong shape reads otherwise than one taken for being slow.
TEST_F(YardFight, TheLineSaysWhetherAPunchWasForAWrongShapeOrForBeingSlow) {
    reachFight(5, 4);
    // Finds the label by the name of its parent object and gives an empty string if there is none,
    // which then fails the checks on the text. Each call reads the text anew.
    const auto line = [] {
        for (const Label* label : Scene::Find<Screen_DrawFight>()->m_Draw->Object().GetAllInChildren<Label>())
            if (label->Object().Parent()->Name() == "HintLine") return label->Text();
        return std::string();
    };
    calmRival();
    draw(wanted() == eGestureType::LineH ? eGestureType::LineV : eGestureType::LineH);
    settle();
    EXPECT_EQ(m_PlayerHits, 1);
    // Copied now, because the next punch puts another text on the same line.
    const std::string wrong = line();
    m_Game.Run(1);
    // With no wait left the rival punches although nothing was drawn, which is how being slow
    // looks to the fight.
    rival().m_AiData.DelayToAttackNow = 0;
    ASSERT_TRUE(m_Game.RunUntil([this] { return m_PlayerHits == 2; }, 3));
    EXPECT_THAT(wrong, testing::HasSubstr("Wrong shape"));
    EXPECT_THAT(line(), testing::HasSubstr("Too slow"));
}

// Through the camera's moves, the punches and the fall, each bar is seen just over its fighter's head.
TEST_F(YardFight, TheHealthBarsStayOverTheHeads) {
    // With a health of one, the single right shape below fells the rival, so the frames that
    // follow take in the punch and the fall together.
    reachFight(3, 1);
    calmRival();
    draw(wanted());
    float worst = 0;
    for (int frame = 0; frame < 240; ++frame) {
        m_Game.Step();
        for (const CharacterDrawFight* fighter : {&player(), &rival()}) {
            const Vec2 head = ScreenPointOf(fighter->m_CharacterBase->Skin()->Head->Position());
            const Vec2 bar = ScreenPointOf(fighter->m_HealthBar->Object().Position());
            EXPECT_GT(bar.y, head.y);
            // Divided by the screen's height so that the limit holds at any resolution: on a
            // screen 1000 high, a bar may be at most 100 away from the head.
            worst = std::max(worst, Distance(bar, head) / Display::Size().y);
        }
    }
    // Proves that the fall did happen within the watched frames; without it the distances might be
    // those of two standing fighters.
    EXPECT_TRUE(rival().IsDie());
    EXPECT_LT(worst, 0.1f) << "of the screen's height";
}

TEST_F(YardFight, APunchThatLandsAfterAFallChangesNothingAndTheLevelEndsOnce) {
    reachFight(1, 1);
    calmRival();
    // Raises the event of a landing punch directly, which fixes the order of the two hits without
    // depending on the animations' timing.
    player().OnHitCreated.Raise(player());
    EXPECT_TRUE(rival().IsDie());
    // The fallen rival's own punch lands late. The player has a health of one, so if it counted he
    // would fall as well and the level could end a second time.
    rival().OnHitCreated.Raise(rival());
    settle();
    EXPECT_EQ(player().GetHitCount(), 0);
    EXPECT_EQ(m_PlayerHits, 0);
    m_Game.Run(3);
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Completed);
}

TEST_F(YardFight, AfterThePlayerFallsNothingLandsTheRivalStopsAndTheCrowdClaps) {
    reachFight(3, 4);
    // Short waits, and none after being hit, let the three punches that fell the player come
    // within the ten seconds allowed below.
    rival().m_AiData.DelayToAttack = RangeValue(0.8f);
    rival().m_AiData.DelayAfterGetHit = 0;
    int rivalPunches = 0;
    // Counts each punch the rival brings to its event, whether or not it does harm, unlike
    // m_PlayerHits.
    rival().OnHitCreated.Subscribe([&] { ++rivalPunches; });
    ASSERT_TRUE(m_Game.RunUntil([] { return player().IsDie(); }, 10));
    EXPECT_EQ(m_PlayerHits, 3);
    EXPECT_EQ(level().StateProgression(), eStep::Completed);
    const int punchesAtFall = rivalPunches;

    m_Game.Run(0.8f);
    // Taken 0.8 seconds after the fall, as the place from which neither the shape nor the punch
    // that follow may move him.
    const Vec3 lying = player().Object().Position();
    draw(wanted());
    rival().OnHitCreated.Raise(rival());
    m_Game.Run(2);
    EXPECT_FALSE(rival().m_CharacterBase->Animator().IsTriggerSet("DrawFightCreateHit")) << "he still swings";
    EXPECT_EQ(player().Object().Position(), lying);
    EXPECT_EQ(player().GetHitCount(), 3);
    // The one extra punch is the event raised above by the test; any more would mean that the
    // rival had gone on fighting.
    EXPECT_EQ(rivalPunches, punchesAtFall + 1);
    EXPECT_EQ(rival().GetHitCount(), 0);
    // The shape drawn after the fall was not even judged. As no other was drawn, all three hits
    // came from the rival's clock.
    EXPECT_TRUE(m_Results.empty());
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(GameHarness::CurrentMiniGame()->State(), MiniGameBase::eState::Fail);
    for (const Ref<CharacerDrawFightCrowd>& spectator : level().m_YardCrowdController->m_CharacersDrawFightCrowd)
        EXPECT_TRUE(spectator->Animator().GetBool("Claps"));
}

TEST_F(YardFight, ARivalJustHitWaitsBeforeHisOwnPunch) {
    reachFight();
    rival().m_AiData.DelayToAttack = RangeValue(0.3f);
    rival().m_AiData.DelayAfterGetHit = 1.5f;
    // His punch is due in 0.3 seconds; being hit has to put it off by the longer 1.5.
    rival().m_AiData.DelayToAttackNow = 0.3f;
    player().StartCreateHitAnimation();
    float hitAt = -1, punchAt = -1;
    ASSERT_TRUE(m_Game.RunUntil(
        [&] {
            // Below zero means not seen yet. A swing counts only once the hit has been noted, so
            // one begun earlier is not taken for the answer to it.
            if (hitAt < 0 && rival().GetHitCount() == 1) hitAt = Time::Now();
            if (hitAt >= 0 && rival().m_CharacterBase->Animator().IsTriggerSet("DrawFightCreateHit"))
                punchAt = Time::Now();
            return punchAt >= 0;
        },
        5));
    // The 0.05 allows for times being read once a frame: after a hit at 10.0, the swing may not
    // start before 11.45.
    EXPECT_GE(punchAt - hitAt, 1.5f - 0.05f);
}

TEST_F(YardFight, ARetryStartsAtTheFightWithEveryoneInPlace) {
    reachFight();
    ASSERT_TRUE(m_Player.LoseAndRetry());
    // A retry goes straight to the fight's tutorial, so the marker, the start hint, the stick and
    // the bottle of the way there must all be out of sight.
    ASSERT_TRUE(m_Game.RunUntil([] { return level().StateProgression() == eStep::FightTutorial; }));
    EXPECT_FALSE(level().m_Marker->Object().IsActiveSelf() || Visible("StartHint") || Visible("Joystick"));
    EXPECT_FALSE(level().m_KickBottleData.KickBottle->Object().IsActiveSelf());
    EXPECT_LT(Distance(rival().Object().Position(), level().m_StartFightData.EnemyPosition->Position()), 0.01f);
    EXPECT_LT(Distance(player().Object().Position(), level().m_Marker->Target()->Position()), 0.01f);
    // Two forward directions with a dot product of -1 are opposite, which here means that the
    // fighters face each other.
    EXPECT_NEAR(Dot(player().Object().Forward(), rival().Object().Forward()), -1, 0.01f);
    EXPECT_TRUE(CanTap("GotIt"));
    EXPECT_TRUE(m_Player.WinLevel());
}

TEST_F(YardFight, OneGestureAlternatesWithTheCircleAndNoneLeavesOnlyTheCircle) {
    reachFight();
    auto& tuning = GameConfig::Instance().MiniGames.DrawFight;
    DrawGestureControllerFight& controller = *level().m_DrawGestureControllerFight;
    const auto ask = [&] {
        controller.InitNewGesture();
        return controller.CurrentGesture();
    };
    // Changes the settings of the running game, so the next InitNewGesture already picks from the
    // new set.
    tuning.m_Gestures = {eGestureType::Z};
    eGestureType last = ask();
    for (int i = 0; i < 4; ++i) {
        const eGestureType next = ask();
        // The first answer may be either of the two; from then on they take turns, for example Z,
        // Circle, Z, Circle, Z.
        EXPECT_EQ(next, last == eGestureType::Z ? eGestureType::Circle : eGestureType::Z);
        last = next;
    }
    tuning.m_Gestures = {};
    // With an empty set the circle may follow itself, as there is nothing else to alternate with.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ask(), eGestureType::Circle);
}

TEST_F(YardFight, AWandererWithNowhereFarEnoughToGoStays) {
    reachFight();
    CharacterCrowd& stroller = *level().m_YardCrowdController->m_CharactersCrowd.front();
    SceneObject& points = level().Object().AddChild("NearPoints");
    // The only point on offer is about 0.36 away from him, the root of 0.09 + 0.04, which is too
    // near to count as a walk.
    points.AddChild("Point").SetPosition(stroller.Object().Position() + Vec3(0.3f, 0, 0.2f));
    stroller.m_Points = points;
    stroller.StartNewMove();
    EXPECT_FALSE(stroller.m_IsMove);
    EXPECT_FALSE(stroller.Animator().GetBool("Walk") && stroller.m_IsMove);
}

// The pal who came along with him stands out: nobody in the crowd wears what he wears.
TEST(YardCrowd, ThePalIsTheOnlyOneInHisOutfit) {
    GameHarness game;
    LevelCase{GameConstants::eMiniGameType::DrawFight}.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    const DrawFight& level = *Scene::Find<DrawFight>();
    // Has to stop the test if the list is empty, because front() of an empty vector is undefined.
    ASSERT_FALSE(level.m_PlayerData.FollowPlayerDatas.empty());
    const std::string pal = level.m_PlayerData.FollowPlayerDatas.front().CharacterFollowToPlayer->m_SkinNames.front();
    const YardCrowdController& crowd = *level.m_YardCrowdController;
    for (const auto& spectator : crowd.m_CharacersDrawFightCrowd) EXPECT_NE(spectator->m_SkinNames.front(), pal);
    for (const auto& stroller : crowd.m_CharactersCrowd) EXPECT_NE(stroller->m_SkinNames.front(), pal);
}

TEST(KnifeSelector, ShowsOneKnifeAndIgnoresAnIndexOutsideTheSet) {
    const Application application;
    SceneObject& root = Scene::Create("Knives");
    auto& selector = root.Add<KnifeSelector>();
    for (int i = 0; i < 2; ++i) selector.m_Knifes.emplace_back(root.AddChild("Knife").Add<Knife>());
    selector.SelectItem(1);
    // An index past the two knives is ignored and leaves the second one selected, instead of
    // clearing the choice.
    selector.SelectItem(5);
    EXPECT_EQ(selector.SelectedKnife(), selector.m_Knifes[1].Get());
    EXPECT_FALSE(selector.m_Knifes[0]->Object().IsActiveSelf());
    // Written directly, past SelectItem and its check, to show that SelectedKnife checks the index
    // too and gives null.
    selector.SelectedKnifeIndex = -1;
    EXPECT_EQ(selector.SelectedKnife(), nullptr);
}

} // namespace
} // namespace Cellblock
