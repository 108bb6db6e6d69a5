#pragma once

#include "minigames/yard/baseball/BaseballTargetBase.h"

namespace Cellblock {

/// On a collider tagged `BaseballTarget`: names the target that it belongs to.
class BaseballTargetLinker final : public Component {
public:
    Ref<BaseballTargetBase> BaseballTarget;
};

} // namespace Cellblock
