#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Cuts the drawing and the presses of everything below its object to the object's rectangle.
class RectMask final : public Component {
public:
    float m_CornerRadius = 0; ///< canvas units; half the side makes a round window
};

} // namespace Engine
