#pragma once

#include "framework/Game.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Cellblock {

/// Folds and unfolds the row of debug buttons, and hides the whole tool unless the game is idle or being played.
class GameLoopDebugButtonManager final : public Component {
public:
    Ref<Button> SwitchButtonsState;
    Ref<Button> HideButton; ///< switches the tool off
    Ref<Label> SwitchButtonsStateText; ///< the switch's label, which stays as authored
    Ref<SceneObject> ButtonsParent;

    void SetButtonsState(bool i_State) { m_ShowButtons = i_State; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool m_ShowButtons = false;
};

} // namespace Cellblock
