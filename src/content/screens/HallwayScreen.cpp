/*
 * Builds the hallway level's screen, which opens when a level of that kind loads and lays a
 * joystick and then a move hint on its root.
 */
#include "content/screens/HallwayScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/stealth/assassininhallway/Screen_AssassinInHallway.h"

namespace Cellblock {

void BuildHallwayScreen(SceneObject& i_Object) {
    auto& screen =
        AddLevelScreen<Screen_AssassinInHallway>(i_Object, {GameConstants::eMiniGameType::AssassinInHallway});
    AddJoystick(*screen.m_Root);
    screen.m_StartHint = AddMoveHint(*screen.m_Root, "Get the snitch, avoid the red");
}

} // namespace Cellblock
