/*
 * Runs each level through a loss and a win, through hard conditions, through its opening hint and
 * through random touches. A Player drives a fresh GameHarness each time, and must reach the level
 * before anything is judged. The conditions and the soak settings come from outside the tests, so
 * a long run needs no change here.
 */
#include "content/kit/FigureRig.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/eTags.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/RandomTouches.h"
#include "playthrough/Conditions.h"

#include <cstdlib>

namespace Cellblock {
namespace {

struct EveryLevel : LevelTest {};
INSTANTIATE_TEST_SUITE_P(, EveryLevel, LevelTest::Levels(), LevelTest::NameOf);

/// scripts/soak sets these for a long run.
int setting(const char* i_Name, int i_Default) {
    const char* text = std::getenv(i_Name);
    // Text that is not a number reads as 0, not as the default; SOAK_SEEDS at 0 would run no seed
    // at all.
    return text ? std::atoi(text) : i_Default;
}

// A failed ASSERT leaves only this helper, so a caller that loops over conditions still goes on to
// the next one.
void loseRetryAndWin(const LevelCase& i_Level, const HarnessOptions& i_Options) {
    GameHarness game(i_Options);
    i_Level.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    // A level without a losing routine is simply won.
    if (i_Level.Player().Lose) {
        ASSERT_TRUE(player.LoseAndRetry());
    }
    ASSERT_TRUE(player.WinLevel());
}

TEST_P(EveryLevel, IsWonAlsoAfterALoss) {
    loseRetryAndWin(GetParam(), {});
}

TEST_P(EveryLevel, VariantsOfMachineAndWindowChangeNothing) {
    for (const Conditions& conditions : k_HardConditions) {
        SCOPED_TRACE(conditions.Name);
        loseRetryAndWin(GetParam(), conditions.Options);
    }
}

/// The line of the hint that opens a level keeps off the player, on a tall, a usual and a wide screen.
TEST_P(EveryLevel, ItsOpeningHintLeavesThePlayerInSight) {
    for (const IVec2& size : {IVec2(432, 1008), IVec2(540, 960), IVec2(768, 1024)}) {
        GameHarness game({.WindowSize = size});
        GetParam().Launch(game);
        ASSERT_TRUE(Player(game).ReachLevel());
        game.Run(0.5f);
        SceneObject* hint = Scene::FindByName("StartHint");
        SceneObject* line = hint ? hint->FindDescendant("HintLine", eSearch::ActiveOnly) : nullptr;
        // A level that shows no hint line has nothing to overlap and passes at this size.
        if (!line) continue;
        const Rect words = RectTransform::Of(*line).ScreenRect();
        const Rect player = ScreenRectOf(*Scene::FindByTag(eTags::Player).at(0));
        // Both axes must overlap, and touching edges do not count: words from 600 up and a player
        // reaching 600 are still apart.
        const bool overlaps = words.Min.x < player.Max.x && player.Min.x < words.Max.x && words.Min.y < player.Max.y &&
                              player.Min.y < words.Max.y;
        EXPECT_FALSE(overlaps) << size.x << " x " << size.y << ": the line from " << words.Min.y << " to "
                               << words.Max.y << ", the player from " << player.Min.y << " to " << player.Max.y;
    }
}

/// He may cower, sulk or fall, but he neither smiles nor throws up his arms: a hand that is higher than the shoulders
/// is at his face.
TEST_P(EveryLevel, ALossShowsALoser) {
    using namespace FigureRig;
    if (!GetParam().Player().Lose) GTEST_SKIP() << "it cannot be lost";
    if (GetParam().Number == 0) GTEST_SKIP() << "the sample level's loser pulls faces on purpose";
    GameHarness game;
    GetParam().Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    // This has to be set before EndLevel, which plays to the end that the flag asks for.
    player.TriesToLose = true;
    ASSERT_TRUE(player.EndLevel());

    const SceneObject& figure = *Scene::FindByTag(eTags::Player).at(0);
    const auto bone = [&](const std::string& i_Name) { return figure.FindDescendant(i_Name, eSearch::ActiveOnly); };
    // Twenty steps of 0.05 s watch the first second after the end.
    for (int frame = 0; frame < 20; ++frame) {
        game.Run(0.05f);
        // Only the sign matters: corners below their rest height give a negative value, and a
        // level mouth, at 0, already fails.
        const float smile =
            (bone("MouthCorners")->LocalPosition().y - RestOffset(int(eDetailBone::MouthCorners)).y) / 0.034f;
        EXPECT_LT(smile, 0) << "frame " << frame;
        const Vec3 head = bone("Head")->TransformPoint(k_HeadCentre - k_Neck);
        for (const std::string side : {"Left", "Right"}) {
            const Vec3 hand = bone(side + "Hand")->Position(), shoulder = bone(side + "UpperArm")->Position();
            // With the shoulder at 1.40, a hand at 1.44 passes anywhere, but one at 1.60 only
            // within 0.38 of the head's centre.
            EXPECT_TRUE(hand.y < shoulder.y + 0.05f || Distance(hand, head) < 0.38f) << side << ", frame " << frame;
        }
    }
}

TEST_P(EveryLevel, CanBeFinishedAfterRandomTouches) {
    const int firstSeed = setting("SOAK_FIRST_SEED", 1);
    for (int seed = firstSeed; seed < firstSeed + setting("SOAK_SEEDS", 3); ++seed) {
        SCOPED_TRACE(fmt::format("random touches with seed {}", seed));
        GameHarness game({.Seed = std::uint64_t(seed)});
        // Each level gets touches of its own from the same seed: seed 2 on level 7 draws from 207.
        RandomGenerator random(std::uint64_t(seed * 100 + GetParam().Number));
        GetParam().Launch(game);
        Player player(game);
        ASSERT_TRUE(player.ReachLevel());

        // Play a little first, so that the touches also land in the level's later steps.
        const float handOver = Time::RealNow() + random.Range(0.f, 20.f);
        const int level = CurrentLevel();
        // Playing stops early if the level is won before the hand-over, so the touches may land in
        // what follows it.
        ASSERT_TRUE(player.PlayUntil([&] { return Time::RealNow() >= handOver || CurrentLevel() != level; }));
        TouchAtRandom(game, random, random.Range(2.f, float(setting("SOAK_SECONDS", 20))));
        if (GetParam().Number == 0 && CurrentLevel() != level) continue; // won already, and nothing follows it
        // EXPECT rather than ASSERT, so one bad seed does not keep the later ones from running.
        EXPECT_TRUE(player.TakeOverAndWin());
    }
}

} // namespace
} // namespace Cellblock
