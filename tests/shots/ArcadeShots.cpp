/*
 * Plays the arcade with a simulated finger and saves pictures of it for people to look at. Game
 * states and scores decide when to shoot, followed by short fixed waits; the assertions only make
 * sure that each stage was reached.
 */
#include "play/ArcadePlayer.h"
#include "support/ArcadeGame.h"

namespace Cellblock {
namespace {

TEST(ArcadeShots, AGameFromTheMenuToTheRecord) {
    ArcadeGame game(60);
    Finger& finger = game.Touch();
    std::vector<Picture> frames;
    const auto shootAfter = [&](float i_Seconds) {
        game.Run(i_Seconds);
        frames.push_back(Harness::Capture());
    };

    ASSERT_TRUE(game.Play(GoToArcade(finger)));
    shootAfter(0.5f);
    ASSERT_TRUE(game.Play(TapArcadeButton(finger, "ArcadePlayCoins")));
    shootAfter(1.9f);
    // The brawl runs alongside the test, which lets the loop below take pictures at 3, 8 and 12
    // points while it is still going on.
    finger.StartRoutine(BrawlUntil(finger, 12));
    for (const int score : {3, 8, 12}) {
        ASSERT_TRUE(game.RunUntil([&] { return ArcadeGame::Machine().Score() >= score; }, 30));
        shootAfter(0.08f);
    }
    // The last frame so far is the one taken at 12 points.
    Harness::SavePicture("arcade", frames.back());
    ASSERT_TRUE(game.WaitFor(ArcadeMachineRoot::eState::GameOver));
    for (const float seconds : {0.35f, 1.5f, 2.f}) shootAfter(seconds);
    Harness::SavePicture("arcade-strip", Picture::Sheet(frames, 4));
}

TEST(ArcadeShots, TheNoticeOnTallAndWideScreens) {
    std::vector<Picture> frames;
    for (const IVec2& size : {IVec2(412, 960), IVec2(720, 960)}) {
        ArcadeGame game(0, {.WindowSize = size}, 5);
        ASSERT_TRUE(game.Play(GoToArcade(game.Touch())));
        frames.push_back(Harness::Capture());
    }
    Harness::SavePicture("arcade-notice", Picture::Sheet(frames, 2));
}

} // namespace
} // namespace Cellblock
