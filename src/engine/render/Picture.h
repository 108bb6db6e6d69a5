#pragma once

#include "engine/render/Color32.h"

#include <filesystem>
#include <vector>

namespace Engine {

/// A grid of pixels as an image file holds them: row 0 is the top.
class Picture final {
public:
    /// No pixels at all.
    Picture() = default;
    /// That size, every pixel the fill; a negative side counts as 0.
    Picture(int i_Width, int i_Height, Color32 i_Fill = {});

    /// In pixels; 0 when empty.
    int Width() const { return m_Width; }
    /// In pixels; 0 when empty.
    int Height() const { return m_Height; }
    /// The pixel at column x of row y, from the top left; unchecked, so stay inside.
    Color32& At(int i_X, int i_Y) { return m_Pixels[i_Y * m_Width + i_X]; }
    /// The same, read only.
    Color32 At(int i_X, int i_Y) const { return m_Pixels[i_Y * m_Width + i_X]; }
    /// The pixel at a screen point, which counts from the bottom left; clamped to the picture.
    Color32 AtScreenPoint(Vec2 i_Point) const;
    /// Row by row from the top, each left to right.
    const std::vector<Color32>& Pixels() const { return m_Pixels; }

    /// Copies another picture in with its top left corner at (x, y); what falls outside is dropped.
    void Blit(const Picture& i_Source, int i_X, int i_Y);
    /// A copy of another size, each pixel the average of those it covers.
    Picture Scaled(int i_Width, int i_Height) const;
    /// Pictures side by side in rows of i_Columns, with a gap between them.
    static Picture Sheet(const std::vector<Picture>& i_Pictures, int i_Columns, int i_Gap = 4);

    /// Writes a PNG file, making its folder if need be; false when it cannot.
    bool SavePng(const std::filesystem::path& i_Path) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color32> m_Pixels;
};

} // namespace Engine
