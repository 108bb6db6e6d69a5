#pragma once

#include "engine/render/Color32.h"
#include "engine/render/GpuResource.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// How a texture's texels are read.
struct TextureSettings {
    bool Repeats = false; ///< else coordinates are clamped to the edge
    bool IsSmooth = true; ///< else texels show as squares
    bool HasMipmaps = false; ///< for what is seen from afar
    bool IsPremultiplied = false; ///< the colours written are already multiplied by their alpha
};

/// An RGBA image written from the CPU, row 0 at the bottom. Writes show at the next draw. Shared by std::shared_ptr.
class Texture final : public GpuResource {
public:
    /// That size, every texel the fill; a side below 1 counts as 1.
    Texture(int i_Width, int i_Height, Color32 i_Fill = {}, TextureSettings i_Settings = {});

    /// A texture whose texels are a function of their centre's coordinates, (0, 0) to (1, 1).
    static std::shared_ptr<Texture> Paint(int i_Width, int i_Height, const std::function<Color(Vec2)>& i_Painter,
                                          TextureSettings i_Settings = {});
    /// A texture for a camera to draw into. Its texels live on the GPU alone, so Pixels() is empty.
    static std::shared_ptr<Texture> RenderTarget(int i_Width, int i_Height);

    /// In texels, at least 1.
    int Width() const { return m_Width; }
    /// In texels, at least 1.
    int Height() const { return m_Height; }
    /// How its texels are read, as made.
    const TextureSettings& Settings() const { return m_Settings; }

    /// One texel; coordinates are clamped.
    Color GetPixel(int i_X, int i_Y) const;
    /// Writes one texel; nothing outside the texture.
    void SetPixel(int i_X, int i_Y, Color32 i_Color);
    /// All texels, row after row.
    const std::vector<Color32>& Pixels() const { return m_Pixels; }
    /// Replaces all texels; throws unless there are Width() * Height().
    void SetPixels(std::span<const Color32> i_Pixels);
    /// Writes a block whose bottom left texel is (x, y); throws unless it fits.
    void SetPixels(int i_X, int i_Y, int i_Width, int i_Height, std::span<const Color32> i_Pixels);

    /// For the renderer: whether a row was written after the given Version().
    bool HasRowChanged(int i_Row, std::uint64_t i_SinceVersion) const { return m_RowVersions[i_Row] > i_SinceVersion; }

private:
    int m_Width;
    int m_Height;
    TextureSettings m_Settings;
    std::vector<Color32> m_Pixels;
    std::vector<std::uint64_t> m_RowVersions;
};

} // namespace Engine
