/*
 * Shrinks a surface into a copy 270 pixels wide, blurs that across and then down, and copies the
 * result back over the surface.
 */
#include "engine/render/gl/BlurPass.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int k_Width = 270; // pixels

} // namespace

void BlurPass::Draw(Gpu& io_Gpu, const Surface& i_Surface, float i_Radius) {
    const IVec2 size(k_Width, std::max(k_Width * i_Surface.Size().y / i_Surface.Size().x, 1));
    m_Small.Resize(size);
    m_Across.Resize(size);
    i_Surface.CopyTo(m_Small);

    Program& program = io_Gpu.m_Shaders.Use("blur");
    const auto blur = [&](const Surface& i_From, const Surface& i_To, Vec2 i_Way) {
        i_To.Bind();
        glActiveTexture(GL_TEXTURE0 + GLenum(eSampler::MainTex));
        glBindTexture(GL_TEXTURE_2D, i_From.TextureName());
        // The reach is in texture coordinates, so it depends on the copy's shape: at 270 by 480 a
        // radius of 0.02 gives 0.02 across but 0.01125 down, 5.4 pixels either way.
        program.Set("u_Reach", i_Way * i_Radius * float(k_Width) / Vec2(size));
        io_Gpu.DrawOverScreen();
    };
    blur(m_Small, m_Across, {1, 0});
    blur(m_Across, m_Small, {0, 1});
    m_Small.CopyTo(i_Surface);
}

} // namespace Engine
