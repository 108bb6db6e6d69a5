#include "minigame/characters/PlayerMoveController.h"
#include "minigames/stealth/day3walks/Day3GotoStealthMaster.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

/// The arrow that points him after the boss is there to be followed: it shows before he sets off, and is never drawn
/// under him as he walks over it.
TEST(AfterTheBoss, TheArrowShowsTheWayAndLeavesTheFloorToHimWhereHeWalks) {
    GameHarness game;
    LevelCase{GameConstants::eMiniGameType::Day3GotoStealthMaster}.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    const Day3GotoStealthMaster& level = *Scene::Find<Day3GotoStealthMaster>();
    const SceneObject& look = *level.m_Arrow->FindChild("Look");
    const SceneObject& him = level.m_PlayerData.PlayerMoveController->Object();
    bool wasShown = false;
    float nearestShown = 1000; // metres between his feet and the arrow while it is drawn
    ASSERT_TRUE(player.PlayUntil([&] {
        if (look.IsActiveInHierarchy()) {
            wasShown = true;
            nearestShown =
                std::min(nearestShown, Distance(WithY(him.Position(), 0), WithY(level.m_Arrow->Position(), 0)));
        }
        return level.State() == MiniGameBase::eState::Completed;
    }));
    EXPECT_TRUE(wasShown);
    EXPECT_GT(nearestShown, 0.9f);
}

} // namespace
} // namespace Cellblock
