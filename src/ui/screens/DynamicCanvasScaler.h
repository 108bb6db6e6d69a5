#pragma once

#include "framework/Game.h"

namespace Engine {
class CanvasScaler;
} // namespace Engine

namespace Cellblock {

/// Makes a canvas keep its reference width on a tall screen and its reference height on a wide one.
class DynamicCanvasScaler final : public Component {
public:
    Ref<CanvasScaler> m_CanvasScaler; ///< the object's own when unset
    float m_MinAspect = 0.4618227f; ///< width over height at which the width alone counts
    float m_MaxAspect = 0.5622189f; ///< at which both count alike
    float m_MaxAspectIpad = 0.75f; ///< at which the height alone counts

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    int m_OldWidth = 0;
    int m_Oldheight = 0;
};

} // namespace Cellblock
