#pragma once

#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/View.h"

namespace Engine {

/// Draws the sun's shadow map, fitted to just what the view sees within the shadow distance.
class ShadowPass final {
public:
    /// Leaves some other surface bound.
    void Draw(Gpu& io_Gpu, const View& i_View, std::span<Drawable> io_Drawables);
    /// Gives a lit program the map that was last drawn.
    void Apply(Program& io_Program) const;

private:
    Surface m_Map{Surface::eKind::Shadow};
    Mat4 m_WorldToMap{1};
    Vec4 m_Fade{0};
    float m_TexelSize = 0; ///< metres
};

} // namespace Engine
