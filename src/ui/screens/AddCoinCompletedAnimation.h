#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

/// A place for a flourish when a coin lands on the counter. It plays none: each landing passes through it unmarked.
class AddCoinCompletedAnimation final : public Component {
public:
    std::vector<Ref<SceneObject>> m_Parents;
    Template<> m_Prefab;

    void oneCoinAnimationCompletedCallback() {}
};

} // namespace Cellblock
