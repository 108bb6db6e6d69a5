/*
 * Keeps a texture's texels in processor memory and stamps each row with the version at which it
 * was last written, so that a renderer can send on just the rows that changed. SetPixel() and the
 * whole-image SetPixels() both end in the block write, which alone raises the version here. A
 * render target gives up its texel store, and the block write then refuses it.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace Engine {

Texture::Texture(int i_Width, int i_Height, Color32 i_Fill, TextureSettings i_Settings)
    : m_Width(std::max(i_Width, 1)), m_Height(std::max(i_Height, 1)), m_Settings(i_Settings),
      m_Pixels(size_t(m_Width) * m_Height, i_Fill), m_RowVersions(m_Height, Version()) {}

std::shared_ptr<Texture> Texture::Paint(int i_Width, int i_Height, const std::function<Color(Vec2)>& i_Painter,
                                        TextureSettings i_Settings) {
    auto texture = std::make_shared<Texture>(i_Width, i_Height, Color32(), i_Settings);
    const Vec2 size(texture->m_Width, texture->m_Height);
    Color32* texel = texture->m_Pixels.data();
    // The painter is asked at texel centres: in a texture 4 wide, x runs 0.125, 0.375, 0.625,
    // 0.875, never 0 or 1.
    for (int y = 0; y < texture->m_Height; ++y)
        for (int x = 0; x < texture->m_Width; ++x) *texel++ = i_Painter((Vec2(x, y) + 0.5f) / size);
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int i_Width, int i_Height) {
    auto texture = std::make_shared<Texture>(i_Width, i_Height);
    texture->m_Pixels = std::vector<Color32>();
    return texture;
}

Color Texture::GetPixel(int i_X, int i_Y) const {
    // On a render target at() throws, as there are no texels to read.
    return m_Pixels.at(std::clamp(i_Y, 0, m_Height - 1) * m_Width + std::clamp(i_X, 0, m_Width - 1)).ToColor();
}

void Texture::SetPixel(int i_X, int i_Y, Color32 i_Color) {
    if (i_X >= 0 && i_Y >= 0 && i_X < m_Width && i_Y < m_Height) SetPixels(i_X, i_Y, 1, 1, {&i_Color, 1});
}

void Texture::SetPixels(std::span<const Color32> i_Pixels) {
    SetPixels(0, 0, m_Width, m_Height, i_Pixels);
}

void Texture::SetPixels(int i_X, int i_Y, int i_Width, int i_Height, std::span<const Color32> i_Pixels) {
    const bool fits =
        i_X >= 0 && i_Y >= 0 && i_Width >= 0 && i_Height >= 0 && i_X + i_Width <= m_Width && i_Y + i_Height <= m_Height;
    if (!fits || m_Pixels.empty() || i_Pixels.size() != size_t(i_Width) * i_Height)
        throw std::out_of_range("The pixels do not fit the texture");
    // The version must rise before the rows are stamped with it, or a copy already at the old
    // version would see no change.
    markChanged();
    for (int row = 0; row < i_Height; ++row) {
        std::copy_n(i_Pixels.begin() + row * i_Width, i_Width, m_Pixels.begin() + (i_Y + row) * m_Width + i_X);
        m_RowVersions[i_Y + row] = Version();
    }
}

} // namespace Engine
