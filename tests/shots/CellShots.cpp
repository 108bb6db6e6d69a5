/*
 * Walks through scenes of the cell minigame and saves what they look like as picture sheets. Most
 * tests share a fixture that owns the game, collects scaled pictures and writes them out when the
 * test ends. A test alternates between input, waiting for a state and shooting at set delays, so
 * the pictures show particular moments of an animation.
 */
#include "minigame/markers/Marker.h"
#include "play/FlowScreens.h"
#include "play/Steering.h"
#include "support/CellGame.h"

namespace Cellblock {
namespace {

using enum CellGame::eState;
using eItem = CellGame::eItem;
using eSpot = CellGame::eSpot;

/// Each test saves its moments as one sheet, "cell-<its name>".
struct CellShots : testing::Test {
    // Also runs after a failed assertion in the test body, so the moments shot up to then are
    // still saved. The test Morning gives "cell-Morning".
    void TearDown() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        Harness::SavePicture("cell-" + name, Picture::Sheet(Moments, 5));
    }

    /// A picture after each of these waits, in seconds.
    void Shoot(std::initializer_list<float> i_Waits) {
        // The waits add up: {1.5, 0.9, 1.8} shoots at 1.5, 2.4 and 4.2 seconds after the call.
        for (const float wait : i_Waits) {
            Game.Run(wait);
            // One common size for the pictures on a sheet.
            Moments.push_back(Harness::Capture().Scaled(378, 672));
        }
    }

    CellGame Game;
    std::vector<Picture> Moments;
};

TEST_F(CellShots, Morning) {
    Game.OpenAt(CellGame::k_Morning);
    Shoot({1.5f, 0.9f, 1.8f});
    Game.TapFloor();
    Shoot({0.2f, 0.35f, 0.45f, 0.2f, 0.35f, 2.5f});
    Harness::SavePicture("cell-day");
    ASSERT_TRUE(Game.Play(SteerTo(Game.Touch(), Game.Cell().FindSpot(eSpot::Stash)->Object().Position())));
    Shoot({0.6f});
}

TEST_F(CellShots, Prize) {
    Game.Own(eItem::Cigs).Earn(eItem::Knife).OpenAt(CellGame::k_Noon);
    Shoot({2});
    Game.Tap("ClaimPrize");
    Shoot({0.6f});
    Game.Tap("WatchVideo");
    // Waiting for the state first makes the delays below count from the start of the animation,
    // however long the video took.
    ASSERT_TRUE(Game.WaitFor(AnimationToPrizePlace));
    Shoot({0.6f, 0.7f, 0.9f, 0.7f, 0.6f});
    ASSERT_TRUE(Game.WaitFor(PrizePlace));
    Shoot({0.8f});
    Game.Tap("WonPrize");
    Shoot({0.6f});
    Game.Tap("BackToVault");
    Game.Tap("CloseVault");
    Shoot({0.5f});
}

TEST_F(CellShots, Smoke) {
    Game.Own(eItem::Cigs)
        .OpenVisit({.CanSmoke = true, .CanSleep = true, .LightType = eRoomLightType::Night, .PhoneBossD = {}});
    Game.Run(2);
    Game.TapFloor();
    Shoot({0.5f});
    ASSERT_TRUE(Game.Play(SteerTo(Game.Touch(), Game.Cell().FindSpot(eSpot::Smoke)->Object().Position())));
    // The steering has to arrive at the smoking spot before "UseSmoke" is tapped below.
    Shoot({0.5f});
    Harness::SavePicture("cell-night");
    Game.Tap("UseSmoke");
    Shoot({1.6f});
    Game.Tap("SmokeYes");
    Shoot({0.65f, 0.35f, 1, 1.9f});
    Game.Tap("StopSmoking");
    Shoot({0.35f, 0.3f, 1.5f});
}

TEST_F(CellShots, OfferedCall) {
    Game.StartInPose(eStartAnimationType::SitOnToilet).Earn(eItem::Cigs).Earn(eItem::Pills);
    Game.OpenVisit({.PhoneBoss = true, .PhoneBossD = {}, .PlayerInDoor = false});
    Shoot({1.2f, 1});
    Game.TapFloor();
    Shoot({0.45f, 2});
    Game.Tap("AnswerForVideo");
    Shoot({0.6f});
    Game.Tap("WatchVideo");
    // The call is reached only by way of the video, so the delays are again counted from the state
    // and not from the tap.
    ASSERT_TRUE(Game.WaitFor(PhoneCall));
    Shoot({0.75f, 0.55f, 4});
    ASSERT_TRUE(Game.Play(PlayChat(Game.Touch(), true)));
    Shoot({0.3f});
    Game.Tap("ClaimPrizes");
    ASSERT_TRUE(Game.WaitFor(PrizePlace));
    Shoot({0.8f});
}

TEST_F(CellShots, Dream) {
    Game.OpenVisit({.LightType = eRoomLightType::Night, .PhoneBossD = {}, .IsToHitMaster = true});
    Shoot({1.5f, 1.9f, 1.8f, 1.6f});
    // Starts the game again within the same test, so the night and the time after the dream end up
    // on one sheet.
    Game.Relaunch();
    Game.Own(eItem::GirlPoster).OpenAt(CellGame::k_AfterDream);
    Shoot({4});
}

TEST_F(CellShots, FirstVisit) {
    Game.Own(eItem::Cigs, true).OpenAt(CellGame::k_FirstVisit);
    Shoot({0.9f, 0.8f, 1, 2});
    Game.Tap("CloseVault");
    Shoot({2});
}

// Does without the fixture because each window size needs a game of its own. It therefore saves
// its sheet itself, with two pictures for each of the two windows.
TEST(CellShapeShots, TheCloseViewsOnATallPhoneAndATablet) {
    std::vector<Picture> pictures;
    for (const IVec2& window : {IVec2(360, 840), IVec2(630, 840)}) {
        CellGame game({.WindowSize = window, .DataFolder = {}});
        game.Own(eItem::Pills, true)
            .OpenVisit({.CanSmoke = true, .LightType = eRoomLightType::Night, .PhoneBossD = {}});
        ASSERT_TRUE(game.WaitFor(PrizePlace));
        game.Run(1);
        pictures.push_back(Harness::Capture());
        game.Tap("CloseVault");
        game.Run(2);
        // Leaves the opening pose, so that the smoking spot can be used next.
        game.TapFloor();
        ASSERT_TRUE(game.Use(eSpot::Smoke));
        game.Run(2);
        pictures.push_back(Harness::Capture());
    }
    Harness::SavePicture("cell-shapes", Picture::Sheet(pictures, 4));
}

} // namespace
} // namespace Cellblock
