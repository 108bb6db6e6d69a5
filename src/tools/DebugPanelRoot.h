#pragma once

#include "framework/Game.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Cellblock {

/// A panel for jumping between levels, opened by a quick series of taps on an invisible button.
class DebugPanelRoot final : public Component {
public:
    struct OpenButtonData {
        Ref<Engine::Button> Button;
        float Delay = 0.15f; ///< seconds between two taps of a series, at most
        float CountTap = 5; ///< the series must be longer than this
        float LastTimeTap = 0; ///< game time
        int CountTapNow = 0;
    };
    struct LevelPanelData {
        Ref<Button> Left, Right;
        Ref<Label> Text;

        void UpdateText() const;
    };
    struct ButtonsPanelData {
        Ref<Button> Close, Restart;
    };

    OpenButtonData m_OpenButtonData;
    Ref<SceneObject> m_Root;
    LevelPanelData m_LevelPanelData;
    ButtonsPanelData m_ButtonsPanelData;

protected:
    void OnEnable() override;

private:
    void openTappedCallback();
    void changeLevel(int i_Change);
};

} // namespace Cellblock
