#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

/// A framebuffer to draw into.
class Surface final {
public:
    enum class eKind {
        Multisampled, ///< colour, depth and stencil, to be copied to a plain surface of its size
        Plain, ///< colour as a texture, depth and stencil
        Shadow, ///< depth alone, as a texture that compares
    };

    /// Of that kind, with no buffers until the first Resize.
    explicit Surface(eKind i_Kind) : m_Kind(i_Kind) {}

    /// Makes the buffers if the size is new, which loses their content.
    void Resize(IVec2 i_Size);
    /// In pixels; 0 until the first Resize.
    IVec2 Size() const { return m_Size; }
    /// Sends drawing here, over the whole surface.
    void Bind() const;
    /// Makes it the surface that copies and reads take from.
    void BindForReading() const;
    /// Copies the colour over the whole of another surface, which is left bound.
    void CopyTo(const Surface& i_Target) const;
    /// Copies the depth over the whole of another surface of the same kind and size, which is left bound.
    void CopyDepthTo(const Surface& i_Target) const;
    /// The same for a rectangle of pixels, from its lower corner up to but not including its upper one. The target is
    /// left bound for drawing, without its viewport.
    void CopyDepthTo(const Surface& i_Target, IVec2 i_From, IVec2 i_To) const;
    /// The texture that a plain surface's colour or a shadow's depth goes to; 0 before the first Resize.
    unsigned TextureName() const { return m_Image; }

private:
    eKind m_Kind;
    IVec2 m_Size{0};
    GlObject m_Framebuffer, m_Image, m_Depth;
};

} // namespace Engine
