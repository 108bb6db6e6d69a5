/*
 * Creates the GL objects behind each kind of surface, binds them, and copies colour or depth from
 * one surface to another. Resize comes first, since it makes the framebuffer and attachments that
 * the other calls work on. The copies bind the target before the source, because binding a target
 * in full also takes over the read binding.
 */
#include "engine/render/gl/Surface.h"

#include "engine/core/Errors.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int k_Samples = 4;

GlObject attachRenderbuffer(GLenum i_Attachment, GLenum i_Format, IVec2 i_Size, int i_Samples) {
    GlObject buffer(GlObject::eKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, i_Samples, i_Format, i_Size.x, i_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, i_Attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GlObject attachTexture(GLenum i_Attachment, GLenum i_Format, IVec2 i_Size) {
    GlObject texture(GlObject::eKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Storage of a single level is fixed once made, so a new size takes a new texture. The
    // minifying filter has to be set, as GL's default expects mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, i_Format, i_Size.x, i_Size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then returns the outcome of a depth comparison instead of the depth itself.
    if (i_Attachment == GL_DEPTH_ATTACHMENT)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, i_Attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

} // namespace

void Surface::Resize(IVec2 i_Size) {
    if (i_Size == m_Size) return;
    m_Size = i_Size;
    m_Framebuffer = GlObject(GlObject::eKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (m_Kind == eKind::Shadow) {
        m_Image = attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, m_Size);
    } else {
        // With 0 samples the same storage call makes an ordinary, single-sampled depth buffer for
        // the plain kind.
        const int samples = m_Kind == eKind::Multisampled ? k_Samples : 0;
        m_Image = samples ? attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, m_Size, samples)
                          : attachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, m_Size);
        m_Depth = attachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, m_Size, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw LaunchError("The graphics driver cannot make a framebuffer of the window's size");
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void Surface::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
}

void Surface::CopyTo(const Surface& i_Target) const {
    i_Target.Bind();
    BindForReading();
    // Equal sizes need no filtering, and GL ES resolves a multisampled source only between equal
    // rectangles.
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, i_Target.m_Size.x, i_Target.m_Size.y, GL_COLOR_BUFFER_BIT,
                      m_Size == i_Target.m_Size ? GL_NEAREST : GL_LINEAR);
}

void Surface::CopyDepthTo(const Surface& i_Target) const {
    i_Target.Bind();
    // The overload for a rectangle leaves the viewport alone, so Bind has set it beforehand.
    CopyDepthTo(i_Target, {0, 0}, m_Size);
}

void Surface::CopyDepthTo(const Surface& i_Target, IVec2 i_From, IVec2 i_To) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, i_Target.m_Framebuffer);
    BindForReading();
    // GL accepts only nearest filtering for depth; one rectangle serves both sides, so nothing is
    // scaled or moved.
    glBlitFramebuffer(i_From.x, i_From.y, i_To.x, i_To.y, i_From.x, i_From.y, i_To.x, i_To.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace Engine
