#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Puts its object back where it stood at the first call.
class ResetTransform final : public Component {
public:
    void Reset() {
        if (!m_Original) m_Original = Object().WorldPose();
        Object().SetWorldPose(*m_Original);
    }

private:
    std::optional<Pose> m_Original;
};

} // namespace Cellblock
