/*
 * Builds one level screen whose root holds a joystick with its hint, a choice between two buttons
 * and a tutorial panel, and hands each part to the screen class.
 */
#include "content/screens/TestMiniGameScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "minigame/core/Screen_TestMiniGame.h"

namespace Cellblock {

void BuildTestMiniGameScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_TestMiniGame>(i_Object, {GameConstants::eMiniGameType::TestMiniGame});
    SceneObject& root = *screen.m_Root;
    screen.m_InputJoystick = AddJoystick(root).Object();
    screen.m_StartHint = AddMoveHint(root, "Drag to walk to the ring");

    // Added after the joystick, whose area fills the root: the topmost widget gets the press, so
    // the two buttons must be later siblings.
    MenuObject& choice = AddPanel(root, "Choice");
    AddHintLine(choice, "The sergeant is waiting", At::Bottom(680));
    screen.m_MiniGameGameplay = {
        .Root = choice,
        .Victory = AddButton(choice, "Salute", "SALUTE", At::Bottom(500)),
        .Fail = AddButton(choice, "Mock", "MOCK HIM", At::Bottom(310), eButtonLook::Danger),
    };

    const auto tutorial = AddInfoPanel(root, "👮", "Show some respect and he will let you go");
    screen.m_MiniGameTutorial = {tutorial.Root, tutorial.Button};
}

} // namespace Cellblock
