/*
 * Plays the sorting level with a simulated finger and checks the looks of the bins, which thing a
 * press picks up, and when the level counts as won. The fixture brings the level to the point
 * where sorting input works, and its helpers press a thing or carry it to a bin. Two further tests
 * start the level themselves, because they check the walk to the ring and the desk sign under
 * several window shapes. Results are read from the level's own buckets, things and drag data after
 * the game has run on for a moment.
 */
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/markers/Marker.h"
#include "minigames/chores/sortpocket/SortPocket.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

#include <algorithm>
#include <ranges>

namespace Cellblock {
namespace {

using enum SortPocketBucket::eState;
using enum SortPocketThing::eThingType;
using Looks = std::vector<SortPocketBucket::eState>;

class SortingPockets : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::SortPocket}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        // Things can be dragged only once the level takes sorting input. The two seconds after
        // that pass before any test moves a thing or reads a position.
        ASSERT_TRUE(m_Player.PlayUntil([] { return level().SortPocketInputWorks(); }));
        m_Game.Run(2);
    }

    static SortPocket& level() { return *Scene::Find<SortPocket>(); }
    static bool isWon() { return level().State() == MiniGameBase::eState::Completed; }
    // The number of the kind is used as an index, so the order of m_Buckets has to match the order
    // of eThingType.
    static Vec3 bin(SortPocketThing::eThingType i_Kind) { return level().m_Buckets[int(i_Kind)]->Object().Position(); }

    // Returns a reference and throws when the name is not there, so a misspelt name ends the test
    // at once.
    static SortPocketThing& thing(std::string_view i_Name) {
        for (SortPocketThing* thing : level().m_Things)
            if (thing->Object().Name() == i_Name) return *thing;
        throw std::runtime_error("no such thing");
    }

    // The looks come in the order of m_Buckets: Plastic, Metal, Paper.
    static Looks looks() {
        Looks states;
        for (const SortPocketBucket* bucket : level().m_Buckets) states.push_back(bucket->State());
        return states;
    }

    // Leaves the finger down: the thing stays held until the caller releases it. The short run
    // lets the game take notice of the press.
    void press(const SortPocketThing& i_Thing) {
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenPointOf(i_Thing.Object().Position()))));
        m_Game.Run(0.05f);
    }

    // Aims 0.3 above the bin, waits a quarter of a second for the thing to follow the finger, and
    // only then lets go. The last second lets it fall and come to rest before the test looks at
    // it.
    void carry(const SortPocketThing& i_Thing, Vec3 i_Bin) {
        press(i_Thing);
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(ScreenPointOf(i_Bin + Vec3(0, 0.3f, 0)))));
        m_Game.Run(0.25f);
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
        m_Game.Run(1);
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

/// Drags from the middle of the screen the way that the ring lies from him in the picture, as one does who has not
/// seen the gate.
Routine headForTheRing(Finger& i_Finger, const SortPocket& i_Level, float i_Miss, float i_Seconds) {
    const Vec2 centre = ScreenAt(0.5f, 0.25f);
    co_await i_Finger.Press(centre);
    const double end = Time::RealNow() + i_Seconds;
    // Aims afresh on every pass, since both points move in the picture as he walks. It ends when
    // the ring is reached or the time runs out, and the caller tells the two apart by the step.
    while (Time::RealNow() < end && i_Level.StateProgression() == SortPocket::eStateProgression::GotoMarker) {
        const Vec3 player = i_Level.m_PlayerDatas.CharacterPlayerRun->Object().Position();
        const Vec2 way = ScreenPointOf(i_Level.m_Marker->Object().Position()) - ScreenPointOf(player);
        // Turns the direction by i_Miss degrees, counterclockwise when positive. With the ring
        // straight up at (0, 1), 15 degrees give (-0.26, 0.97), which is to its left.
        const float turn = i_Miss * k_DegToRad, c = std::cos(turn), s = std::sin(turn);
        const Vec2 aim = Normalized(Vec2(c * way.x - s * way.y, s * way.x + c * way.y));
        // Only the direction comes from the ring. The finger's distance from the centre is a tenth
        // of the screen's width, however far away the ring is.
        co_await i_Finger.MoveTowards(centre + aim * ScreenAt(0.1f, 0).x);
    }
    co_await i_Finger.Release();
}

TEST(ThePropertyRoom, LetsAPlayerWhoHeadsRoughlyForTheRingThroughTheGate) {
    LevelCases(); // before the game starts
    for (const float miss : {0.f, 15.f, -15.f}) { // degrees on the screen, to the left of the ring and to its right
        GameHarness game;
        LevelCase{GameConstants::eMiniGameType::SortPocket}.Launch(game);
        ASSERT_TRUE(Player(game).ReachLevel());
        if (CanTap("StartHint")) game.Tap("StartHint");
        ASSERT_TRUE(game.RunUntil([] { return SteerablePlayer() != nullptr; }));
        const SortPocket& level = *Scene::Find<SortPocket>();
        ASSERT_TRUE(game.Play(headForTheRing(game.Touch(), level, miss, 8)));
        const Vec3 at = level.m_PlayerDatas.CharacterPlayerRun->Object().Position();
        EXPECT_NE(level.StateProgression(), SortPocket::eStateProgression::GotoMarker)
            << miss << " degrees off, stuck at (" << at.x << ", " << at.z << ")";
    }
}

TEST(ThePropertyRoom, ShowsTheDeskSignWhollyBelowTheHeadsUpDisplayOrNotAtAllAtEveryWindowShape) {
    LevelCases(); // before the game starts
    // Width to height is 9 to 16, 3 to 7 and 3 to 4, so the picture goes from narrow to wide.
    for (const IVec2& window : {IVec2(540, 960), IVec2(432, 1008), IVec2(720, 960)}) {
        GameHarness game({.WindowSize = window});
        LevelCase{GameConstants::eMiniGameType::SortPocket}.Launch(game);
        Player player(game);
        ASSERT_TRUE(player.ReachLevel());
        const SceneObject& sign = *Scene::FindByName("DeskSign");
        const auto check = [&](const char* i_When) {
            const Rect seen = ScreenRectOf(sign);
            const Rect dots = RectTransform::Of(*Scene::FindByName("DayRow")).ScreenRect();
            // Screen heights grow upwards. The sign passes if it starts at or above the top edge,
            // and so is out of the picture, or if it ends at or below the lower edge of the day's
            // row. With the row starting at 900, a sign from 700 to 880 passes and one from 700 to
            // 920 does not.
            EXPECT_TRUE(seen.Min.y >= ScreenAt(0, 1).y || seen.Max.y <= dots.Min.y)
                << window.x << " x " << window.y << ", " << i_When << ": the sign reaches from " << seen.Min.y << " to "
                << seen.Max.y << " and the day's row from " << dots.Min.y;
        };
        game.Run(1.5f);
        check("start");
        ASSERT_TRUE(player.PlayUntil([] { return Scene::Find<SortPocket>()->SortPocketInputWorks(); }));
        game.Run(2);
        check("sorting");
    }
}

TEST_F(SortingPockets, ABinIsBadWhileItHoldsAStrangerAndGoodWhenItHasAllOfItsOwn) {
    EXPECT_FALSE(Visible("Scolding"));
    carry(thing("Duck"), bin(Metal));
    EXPECT_EQ(looks(), (Looks{Idle, Bad, Idle}));
    EXPECT_TRUE(Visible("Scolding")) << "the guard says nothing of it";
    // Taking the duck out clears the metal bin again. The plastic one stays Idle with two of its
    // things and turns Good only with the brick, its last.
    carry(thing("Duck"), bin(Plastic));
    carry(thing("WaterPistol"), bin(Plastic));
    EXPECT_EQ(looks(), (Looks{Idle, Idle, Idle}));
    EXPECT_FALSE(Visible("Scolding"));
    carry(thing("ToyBrick"), bin(Plastic));
    EXPECT_EQ(looks(), (Looks{Good, Idle, Idle}));
}

TEST_F(SortingPockets, AThingInItsOwnBinSpoilsNoOtherThatItTouches) {
    SceneObject& key = thing("Key").Object();
    key.Get<RigidBody>()->SetKinematic(true);
    // Halfway between two bins, the key touches its own and the one for paper at once. It is made
    // kinematic so that it stays exactly there.
    key.SetPosition((bin(Metal) + bin(Paper)) / 2.f + Vec3(0, 0.2f, 0));
    m_Game.Run(0.1f);
    EXPECT_TRUE(thing("Key").IsTriggerBucket());
    EXPECT_EQ(looks(), (Looks{Idle, Idle, Idle}));

    // Now it touches only the wrong bin, which must turn Bad. This shows that the paper bin does
    // notice the key and was Idle above for the sake of the key's own bin.
    key.SetPosition(bin(Paper) + Vec3(0, 0.2f, 0));
    m_Game.Run(0.1f);
    EXPECT_EQ(looks(), (Looks{Idle, Idle, Bad}));
}

TEST_F(SortingPockets, TheRulesPickTheLowerOfTwoThingsOnTheLineOfSight) {
    Scene::FindByName("FingerReach")->SetActive(false); // which keeps what lies beneath out of the finger's reach
    thing("Cash").Object().SetPosition(thing("EscapePlan").Object().Position() + Vec3(0, 0.1f, 0));
    m_Game.Run(1);
    press(thing("Cash"));
    ASSERT_TRUE(level().m_DragData.Body);
    EXPECT_EQ(level().m_DragData.Body->Object().Name(), "EscapePlan");
}

TEST_F(SortingPockets, ADragOutOfAPileTakesTheThingOnTopAndMovesNothingElse) {
    const char* pile[] = {"Key", "Saw", "Spoon"}; // from the bottom
    // The heights above the bin are 0.1, 0.25 and 0.4, which leaves a gap for each thing to drop
    // onto the one below.
    for (int i = 0; i < 3; ++i) thing(pile[i]).Object().SetPosition(bin(Metal) + Vec3(0, 0.1f + 0.15f * float(i), 0));
    m_Game.Run(1);
    // Taken after the pile has settled, so that the fall itself does not count as a move.
    const Vec3 key = thing("Key").Object().Position(), saw = thing("Saw").Object().Position();

    // The steps of carry are written out here, because the held body has to be checked between the
    // press and the move.
    press(thing("Spoon"));
    ASSERT_TRUE(level().m_DragData.Body);
    EXPECT_EQ(level().m_DragData.Body->Object().Name(), "Spoon");
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(ScreenPointOf(bin(Paper) + Vec3(0, 0.3f, 0)))));
    m_Game.Run(0.25f);
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    m_Game.Run(1);
    EXPECT_LT(Distance(thing("Key").Object().Position(), key), 0.1f);
    EXPECT_LT(Distance(thing("Saw").Object().Position(), saw), 0.1f);
    EXPECT_TRUE(thing("Key").IsTriggerBucket() && thing("Saw").IsTriggerBucket());
}

TEST_F(SortingPockets, TheWinWaitsForHalfASecondWithNothingHeld) {
    // With the key as the only thing left, its bin alone decides the win.
    level().m_Things = {thing("Key")};
    level().m_DragData.m_PositionY->SetPosition({0, 0.2f, 0}); // so that it stays in its bin while held
    level().m_DragData.m_Offset = Vec3(0);
    thing("Key").Object().SetPosition(bin(Metal) + Vec3(0, 0.1f, 0));
    m_Game.Run(0.3f);
    press(thing("Key"));
    // A full second in the right bin, twice the wait, must not count while the key is held. After
    // the release 0.4 seconds are too few, and 0.6 are enough.
    m_Game.Run(1);
    ASSERT_TRUE(thing("Key").IsTriggerBucket());
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    m_Game.Run(0.4f);
    EXPECT_FALSE(isWon());
    m_Game.Run(0.2f);
    EXPECT_TRUE(isWon());
}

TEST_F(SortingPockets, NothingCanBeFlungOutOfReach) {
    // A fixed seed, so the same throws are made on every run.
    RandomGenerator random(1);
    for (int round = 0; round < 4; ++round) {
        for (const SortPocketThing* flung : level().m_Things) {
            // A mouse, far faster than a finger, leaps to an edge and lets go in full flight.
            const Vec2 edge = ScreenAt(float(random.Range(0, 3)) / 2, float(random.Range(0, 2)));
            // Feeds the pointer events straight to the input, as the scripted finger would be too
            // slow. The single Move covers the whole way, and the Up follows 0.04 seconds later.
            Input::FeedPointer(0, ePointerPhase::Down, ScreenPointOf(flung->Object().Position()));
            m_Game.Run(0.1f);
            Input::FeedPointer(0, ePointerPhase::Move, edge);
            m_Game.Run(0.04f);
            Input::FeedPointer(0, ePointerPhase::Up, edge);
            m_Game.Run(0.2f);
        }
    }
    // The scripted player can only win if he can still pick up everything that was thrown.
    EXPECT_TRUE(m_Player.WinLevel());
}

TEST_F(SortingPockets, EachThingLandsInTheBinUnderTheFingerWithoutSweepingOthersAlong) {
    for (const SortPocketThing* carried : level().m_Things | std::views::reverse) {
        carry(*carried, bin(carried->m_ThingType));
        EXPECT_TRUE(carried->IsTriggerBucket()) << carried->Object().Name();
        // Checked after every carry, so that a thing swept into a wrong bin is reported with the
        // name of the one that was being carried.
        EXPECT_EQ(std::ranges::count(looks(), Bad), 0) << carried->Object().Name();
    }
}

} // namespace
} // namespace Cellblock
