/*
 * Launches the game, steps it by six and saves a picture.
 */
#include "support/GameHarness.h"

namespace Cellblock {
namespace {

TEST(SplashShots, CoversTheLaunch) {
    GameHarness game;
    game.Launch();
    game.Step(6);
    Harness::SavePicture("splash");
}

} // namespace
} // namespace Cellblock
