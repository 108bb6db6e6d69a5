#pragma once

#include <utility>

namespace Engine {

/// Owns one name in the current GL context.
class GlObject final {
public:
    enum class eKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    explicit GlObject(eKind i_Kind);
    GlObject(GlObject&& i_Other) noexcept : m_Kind(i_Other.m_Kind), m_Name(std::exchange(i_Other.m_Name, 0)) {}
    GlObject& operator=(GlObject i_Other) noexcept {
        std::swap(m_Kind, i_Other.m_Kind);
        std::swap(m_Name, i_Other.m_Name);
        return *this;
    }
    ~GlObject();

    operator unsigned() const { return m_Name; }

private:
    eKind m_Kind = eKind::Buffer;
    unsigned m_Name = 0;
};

} // namespace Engine
