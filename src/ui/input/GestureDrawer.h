#pragma once

#include "framework/Game.h"
#include "framework/config/eGestureType.h"

namespace Engine {
class LineRenderer;
} // namespace Engine

namespace Cellblock {

/// Draws the model of a gesture.
class GestureDrawer final : public Component {
public:
    float m_Size = 300; ///< the side of the square that it fills
    Ref<LineRenderer> m_LineRenderer;

    /// A type without a pattern leaves it clear.
    void DrawNewGesture(eGestureType i_Type);
    void Clear();
};

/// Keeps a drawer showing the gesture that the fight asks for.
class DrawFightGestureDrawer final : public Component {
public:
    Ref<GestureDrawer> m_GestureDrawer;

protected:
    void OnEnable() override;
};

} // namespace Cellblock
