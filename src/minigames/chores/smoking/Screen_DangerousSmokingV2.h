#pragma once

#include "minigames/chores/smoking/DangerousSmokingV2.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class ProgressBar;

/// Opens with a run of `DangerousSmokingV2`: its tutorial, then its progress over a touch area of its own.
class Screen_DangerousSmokingV2 final : public Screen_MiniGameBase {
public:
    static inline Global<Event<Screen_DangerousSmokingV2&>> OnHintSmokingClosed;

    Ref<MenuObject> m_SmokingGameplay; ///< the progress and the touch area
    Ref<MenuObject> m_SmokingHint; ///< the tutorial
    Ref<Button> m_HintCloseButton;
    Ref<ProgressBar> m_ProgressBar;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(DangerousSmokingV2& i_Part, DangerousSmokingV2::eStateProgression i_Step);
};

} // namespace Cellblock
