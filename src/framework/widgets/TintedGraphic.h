#pragma once

#include "framework/Game.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Cellblock {

/// A button's graphic with its authored colours, so that a tint can be put on and taken off.
class TintedGraphic final {
public:
    /// Takes the graphic's present colours as the authored ones.
    explicit TintedGraphic(Graphic& i_Graphic);

    /// Shows the authored colour, and a label's outline colour, multiplied by the tint.
    void SetTint(Color i_Tint) const;

private:
    Ref<Graphic> m_Graphic;
    Color m_Color;
    Color m_OutlineColor;
};

} // namespace Cellblock
