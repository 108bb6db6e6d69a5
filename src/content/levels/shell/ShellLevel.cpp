#include "content/levels/shell/ShellLevel.h"

#include "content/kit/Palette.h"
#include "content/kit/People.h"
#include "content/levels/shell/ShellTable.h"
#include "content/sets/Yard.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigames/yard/YardPartLevel.h"

namespace Cellblock {

namespace {

constexpr Vec3 k_Table{1.5f, 0, 6}; ///< clear of the court, the picnic tables and the ring

} // namespace

void BuildShell(SceneObject& i_Root) {
    auto& level = i_Root.Add<YardPartLevel>();
    level.m_MiniGameType = GameConstants::eMiniGameType::Shell;
    level.m_BackgroundColorData = {.IsWork = true, .Color = Palette::k_Sky};
    const Yard yard = BuildYard(i_Root);
    const auto player = AddPlayer(i_Root, Yard::k_AtGymDoor);
    level.m_UniversalMainCameraController = yard.Zones;
    level.m_PlayerMoveController = player.Mover;
    const ShellTable table = AddShellTable(yard.Root, k_Table);
    AddShellMission(i_Root, table, k_Table + Vec3(0.9f, 0, -2.4f), player.Mover);
}

} // namespace Cellblock
