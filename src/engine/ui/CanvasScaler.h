#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Beside a screen canvas: scales it so that a layout made for one resolution suits any.
class CanvasScaler final : public Component {
public:
    Vec2 m_ReferenceResolution{1080, 1920};

    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return m_Match; }
    /// Clamped to 0..1; an enabled canvas beside it is fitted again at once.
    void SetMatchWidthOrHeight(float i_Match);

    /// Screen pixels per canvas unit on a display of this size.
    float ScaleFor(Vec2 i_DisplaySize) const;

private:
    float m_Match = 0;
};

} // namespace Engine
