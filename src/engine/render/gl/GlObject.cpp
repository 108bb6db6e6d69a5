/*
 * Makes a GL name with the call for its kind and deletes it with the matching one, so the same
 * context, or one that shares the name, must be current at both ends.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace Engine {

GlObject::GlObject(eKind i_Kind) : m_Kind(i_Kind) {
    switch (m_Kind) {
    case eKind::Buffer: glGenBuffers(1, &m_Name); break;
    case eKind::VertexArray: glGenVertexArrays(1, &m_Name); break;
    case eKind::Texture: glGenTextures(1, &m_Name); break;
    case eKind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
    case eKind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
    case eKind::Program: m_Name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // An object that was moved from holds 0 and makes no GL call, so it may end where no context
    // is current.
    if (m_Name == 0) return;
    switch (m_Kind) {
    case eKind::Buffer: glDeleteBuffers(1, &m_Name); break;
    case eKind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
    case eKind::Texture: glDeleteTextures(1, &m_Name); break;
    case eKind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
    case eKind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
    case eKind::Program: glDeleteProgram(m_Name); break;
    }
}

} // namespace Engine
