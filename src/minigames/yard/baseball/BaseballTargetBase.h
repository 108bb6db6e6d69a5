#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Something that a batted ball can hit.
class BaseballTargetBase : public Component {
public:
    enum class eTargetType { Good, Neutral, Bad };

    eTargetType m_TargetType = eTargetType::Good;
};

} // namespace Cellblock
