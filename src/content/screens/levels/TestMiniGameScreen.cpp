/*
 * Builds the widgets of a short level under the screen's root and hands them to the screen
 * component: a joystick with a walking hint, a choice between two answers, and a tutorial card.
 */
#include "content/screens/levels/TestMiniGameScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "minigames/testminigame/Screen_TestMiniGame.h"

namespace Cellblock {

void BuildTestMiniGameScreen(SceneObject& i_Object) {
    // AddLevelScreen must have set m_Root by the time it returns, since the next line dereferences
    // it as the parent of all the widgets below.
    auto& screen = AddLevelScreen<Screen_TestMiniGame>(i_Object, {GameConstants::eMiniGameType::TestMiniGame});
    SceneObject& root = *screen.m_Root;
    screen.m_InputJoystick = AddJoystick(root).Object();
    screen.m_StartHint = AddMoveHint(root, "Drag to walk to the ring");

    MenuObject& choice = AddPanel(root, "Choice");
    choice.m_ShowAnimation.Delay = 0.2f; // until the tutorial has gone
    AddHintLine(choice, "The sergeant is waiting", At::Bottom(630));
    // A second tap on the tutorial's button lands on the harmless answer.
    screen.m_MiniGameGameplay = {
        .Root = choice,
        .Victory = AddButton(choice, "Salute", "SALUTE", At::Bottom(290)),
        .Fail = AddButton(choice, "Mock", "MOCK HIM", At::Bottom(470), eButtonLook::Danger),
    };

    const auto tutorial = AddInfoPanel(root, "👮", "Show some respect and he will let you go");
    screen.m_MiniGameTutorial = {tutorial.Root, tutorial.Button};
}

} // namespace Cellblock
