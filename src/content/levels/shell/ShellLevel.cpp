#include "content/levels/shell/ShellLevel.h"

#include "content/levels/shell/ShellClips.h"
#include "content/levels/shell/ShellTable.h"
#include "content/levels/yardparts/YardPartGround.h"

namespace Cellblock {
namespace {

constexpr Vec3 k_Table{1.5f, 0, 6}; ///< clear of the court, the picnic tables and the ring

} // namespace

void BuildShell(SceneObject& i_Root) {
    const YardPartGround ground = BuildYardPartGround(i_Root, GameConstants::eMiniGameType::Shell);
    const ShellTable table = AddShellTable(ground.Yard.Root, k_Table);
    AddShellMission(i_Root, table, k_Table + Vec3(0.9f, 0, -2.4f), ground.Player.Mover);
    AddShellPlayerActing(ground.Player.Character, table.Part);
}

} // namespace Cellblock
