/*
 * Brings the game into a mini-game, pays out coins and saves four captures side by side: one from
 * before the payout and three from while the coins fly.
 */
#include "engine/render/Camera.h"
#include "framework/collectables/CollectableManager.h"
#include "framework/storage/StorageManager.h"
#include "support/GameHarness.h"

namespace Cellblock {
namespace {

TEST(HudShots, CoinsFlyToTheCounter) {
    GameHarness game;
    game.SetDays({{GameConstants::eMiniGameType::GymNext}}).Launch();
    StorageManager::Instance().SetCoinsAmount(1250);
    ASSERT_TRUE(game.WaitForMiniGame(GameConstants::eMiniGameType::GymNext));
    game.Run(1);

    std::vector<Picture> frames{Harness::Capture()};
    // The message needs a world position, so a viewport point 0.3 across and 0.55 up is projected
    // to a depth of 6. This needs the main camera, hence the wait for the mini-game first.
    const Vec3 spot = Camera::Main()->ViewportToWorldPoint({0.3f, 0.55f, 6});
    CollectableManager::Instance().showEarnMessage(eCollectableType::Coin, 150, "Default", spot);
    CollectableManager::Instance().SendCollectables(eCollectableType::Coin, 150, "Default", {270, 300, 0}, true);
    // The captures fall about 0.34, 0.68 and 1.02 seconds after the payout.
    for (int frame = 0; frame < 3; ++frame) {
        game.Run(0.34f);
        frames.push_back(Harness::Capture());
    }
    Harness::SavePicture("hud_coin_flight", Picture::Sheet(frames, 4));
}

} // namespace
} // namespace Cellblock
