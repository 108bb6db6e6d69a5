#pragma once

#include "minigames/yard/drawfight/DrawFight.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The fight's screen: the joystick for the walk, the tutorial, and then the drawing area with the shape to draw.
class Screen_DrawFight final : public Screen_MiniGameBase {
public:
    struct TutorialData {
        Ref<MenuObject> Root;
        Ref<Engine::Button> Button;
    };

    static inline Global<Event<Screen_DrawFight&>> OnTutorialClosed;

    Ref<MenuObject> m_Draw; ///< the drawing area and the shape card
    Ref<SceneObject> m_InputJoystick;
    TutorialData m_TutorialData;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(DrawFight& i_Level, DrawFight::eStateProgression i_Progression);
};

} // namespace Cellblock
