/*
 * Fills, copies, resizes, tiles and saves pictures in memory, with rows counted from the top.
 * Sheet lays its pictures out through Blit, which clips whatever falls outside.
 */
#include "engine/render/Picture.h"

#include <stb/stb_image_write.h>

namespace Engine {

// The sides are initialised before the pixels, so the buffer takes its size from the clamped
// values.
Picture::Picture(int i_Width, int i_Height, Color32 i_Fill)
    : m_Width(std::max(i_Width, 0)), m_Height(std::max(i_Height, 0)), m_Pixels(size_t(m_Width) * m_Height, i_Fill) {}

Color32 Picture::AtScreenPoint(Vec2 i_Point) const {
    // Screen rows count upwards, so y 0 reads the last row.
    return At(std::clamp(int(i_Point.x), 0, m_Width - 1), std::clamp(m_Height - 1 - int(i_Point.y), 0, m_Height - 1));
}

void Picture::Blit(const Picture& i_Source, int i_X, int i_Y) {
    // The bounds do the clipping: an i_Y of -3 starts at the source's row 3.
    for (int y = std::max(0, -i_Y); y < std::min(i_Source.m_Height, m_Height - i_Y); ++y)
        for (int x = std::max(0, -i_X); x < std::min(i_Source.m_Width, m_Width - i_X); ++x)
            At(x + i_X, y + i_Y) = i_Source.At(x, y);
}

Picture Picture::Scaled(int i_Width, int i_Height) const {
    Picture scaled(i_Width, i_Height);
    if (m_Pixels.empty()) return scaled;
    for (int y = 0; y < i_Height; ++y) {
        // Each target row averages at least one source row. Enlarging 2 rows to 4 would otherwise
        // give row 0 an empty span and a division by zero.
        const int top = y * m_Height / i_Height, bottom = std::max(top + 1, (y + 1) * m_Height / i_Height);
        for (int x = 0; x < i_Width; ++x) {
            const int left = x * m_Width / i_Width, right = std::max(left + 1, (x + 1) * m_Width / i_Width);
            glm::ivec4 sum(0);
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column) {
                    const Color32 pixel = At(column, row);
                    sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
            const glm::u8vec4 mean(sum / ((bottom - top) * (right - left)));
            scaled.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return scaled;
}

Picture Picture::Sheet(const std::vector<Picture>& i_Pictures, int i_Columns, int i_Gap) {
    const int count = int(i_Pictures.size());
    if (count == 0) return {};
    // Rounds up: 7 pictures in 3 columns need 3 rows.
    const int columns = std::clamp(i_Columns, 1, count), rows = (count + columns - 1) / columns;
    IVec2 cell(0);
    // Every cell fits the largest picture plus one gap; the sheet then drops the gap after the
    // last column and row.
    for (const Picture& picture : i_Pictures) cell = glm::max(cell, IVec2(picture.m_Width, picture.m_Height) + i_Gap);
    Picture sheet(columns * cell.x - i_Gap, rows * cell.y - i_Gap, Color::Hex(0x23283a));
    for (int i = 0; i < count; ++i) sheet.Blit(i_Pictures[i], i % columns * cell.x, i / columns * cell.y);
    return sheet;
}

bool Picture::SavePng(const std::filesystem::path& i_Path) const {
    // A folder that could not be made shows up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(i_Path.parent_path(), ignored);
    return !m_Pixels.empty() && stbi_write_png(i_Path.c_str(), m_Width, m_Height, 4, m_Pixels.data(), m_Width * 4) != 0;
}

} // namespace Engine
