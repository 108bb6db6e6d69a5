#pragma once

#include "engine/render/gl/Gpu.h"

namespace Engine {

/// Blurs a plain surface in place, by way of two small copies of it.
class BlurPass final {
public:
    /// The radius is a share of the surface's width.
    void Draw(Gpu& io_Gpu, const Surface& i_Surface, float i_Radius);

private:
    Surface m_Small{Surface::eKind::Plain}, m_Across{Surface::eKind::Plain};
};

} // namespace Engine
