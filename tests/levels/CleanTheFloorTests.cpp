#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/CleanTheFloor.h"
#include "minigames/chores/cleanthefloor/Screen_CleanTheFloor.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eStep = CleanTheFloor::eStateProgression;

class FloorCleaning : public testing::Test {
protected:
    static CleanTheFloor& level() { return *Scene::Find<CleanTheFloor>(); }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(FloorCleaning, IsWonByTheScriptedPlayer) {
    LevelCase{GameConstants::eMiniGameType::CleanTheFloor}.Launch(m_Game);
    ASSERT_TRUE(m_Player.ReachLevel());
    EXPECT_EQ(level().TotalDebrisNumber, 8);
    ASSERT_TRUE(m_Player.WinLevel());
}

} // namespace
} // namespace Cellblock
