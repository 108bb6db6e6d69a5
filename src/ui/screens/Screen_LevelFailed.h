#pragma once

#include "ui/screens/MenuScreenBaseV2.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

/// Answers a lost mission: a tap starts it again.
class Screen_LevelFailed final : public MenuScreenBaseV2 {
public:
    Ref<Button> m_TapToRestart;

    void OnTapToRestart();

protected:
    void OnEnable() override;
};

} // namespace Cellblock
