/*
 * Builds the two plain input screens, one with a joystick and a hint, the other with a bare touch
 * area.
 */
#include "content/screens/SimpleScreens.h"

#include "content/levels/Levels.h"
#include "content/screens/LevelScreenKit.h"
#include "ui/screens/Screen_SimpleMove.h"
#include "ui/screens/Screen_SimpleTap.h"

namespace Cellblock {

void BuildSimpleMoveScreen(SceneObject& i_Object) {
    std::vector<GameConstants::eMiniGameType> walks;
    // The null test comes first, because a string_view must not be made from a null pointer.
    // Levels whose rules open the screen are left out.
    for (const LevelRow& level : LevelRows())
        if (level.Screen && std::string_view(level.Screen) == "Screen_SimpleMove" && !level.IsScreenOpenedByRules)
            walks.push_back(level.Kind);
    auto& screen = AddLevelScreen<Screen_SimpleMove>(i_Object, std::move(walks));
    AddJoystick(*screen.m_Root);
    screen.m_StartHint = AddMoveHint(*screen.m_Root);
}

void BuildSimpleTapScreen(SceneObject& i_Object) {
    AddTouchArea(*AddLevelScreen<Screen_SimpleTap>(i_Object).m_Root);
}

} // namespace Cellblock
