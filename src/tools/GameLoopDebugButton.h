#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ExtendedButton;

enum class eGameLoopDebugType {
    Complete,
    FailedWithRevive,
    Failed,
    PrevLevel,
    NextLevel,
    ResetLevel,
    ResetGame,
    ToggleGDPR
};

/// Runs one debug action as its button is pressed.
class GameLoopDebugButton final : public Component {
public:
    eGameLoopDebugType m_Type = eGameLoopDebugType::Complete;
    Ref<ExtendedButton> m_Button;

    void Click();

protected:
    void OnEnable() override;
};

} // namespace Cellblock
