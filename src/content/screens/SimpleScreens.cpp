#include "content/screens/SimpleScreens.h"

#include "content/screens/LevelScreenKit.h"
#include "ui/screens/Screen_SimpleMove.h"
#include "ui/screens/Screen_SimpleTap.h"

namespace Cellblock {

void BuildSimpleMoveScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_SimpleMove>(i_Object);
    AddJoystick(*screen.m_Root);
    screen.m_StartHint = AddMoveHint(*screen.m_Root);
}

void BuildSimpleTapScreen(SceneObject& i_Object) {
    AddTouchArea(*AddLevelScreen<Screen_SimpleTap>(i_Object).m_Root);
}

} // namespace Cellblock
