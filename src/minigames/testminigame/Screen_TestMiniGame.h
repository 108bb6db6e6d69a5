/*
 * Holds the panels and buttons that the scene assigns and the static events by which clicks leave
 * the screen. As the events are static, a listener needs no reference to the screen and gets it as
 * the argument.
 */
#pragma once

#include "minigames/testminigame/TestMiniGame.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// Shows the joystick, the tutorial and the two buttons of `TestMiniGame`, each in its step.
class Screen_TestMiniGame final : public Screen_MiniGameBase {
public:
    struct MiniGameTutorialData {
        Ref<MenuObject> Root;
        Ref<Button> Close;
    };

    struct MiniGameGameplayData {
        Ref<MenuObject> Root;
        Ref<Button> Victory;
        Ref<Button> Fail;
    };

    // Raised on a click in any step; the level drops it unless its own step fits.
    static inline Global<Event<Screen_TestMiniGame&>> OnTutorialClose;
    static inline Global<Event<Screen_TestMiniGame&>> OnGameplayVictoryDown;
    static inline Global<Event<Screen_TestMiniGame&>> OnGameplayLoseDown;

    Ref<SceneObject> m_InputJoystick;
    MiniGameTutorialData m_MiniGameTutorial;
    MiniGameGameplayData m_MiniGameGameplay;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(TestMiniGame& i_TestMiniGame, TestMiniGame::eStateProgression i_Progression);
};

} // namespace Cellblock
