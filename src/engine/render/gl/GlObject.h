#pragma once

#include <utility>

namespace Engine {

/// Owns one name in the current GL context.
class GlObject final {
public:
    enum class eKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    /// Owns no name: 0.
    GlObject() = default;
    /// Makes a new name of that kind in the current context.
    explicit GlObject(eKind i_Kind);
    /// Takes the other's name, leaving it 0.
    GlObject(GlObject&& i_Other) noexcept : m_Kind(i_Other.m_Kind), m_Name(std::exchange(i_Other.m_Name, 0)) {}
    /// Takes the other's name; the one it held is freed with the other.
    GlObject& operator=(GlObject i_Other) noexcept {
        std::swap(m_Kind, i_Other.m_Kind);
        std::swap(m_Name, i_Other.m_Name);
        return *this;
    }
    ~GlObject();

    /// The name, for the GL calls; 0 for none.
    operator unsigned() const { return m_Name; }

private:
    eKind m_Kind = eKind::Buffer;
    unsigned m_Name = 0;
};

} // namespace Engine
