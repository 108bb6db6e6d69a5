#include "engine/render/Batch.h"

namespace Engine {

void Batch::Add(const BatchStyle& i_Style, std::span<const BatchVertex> i_Vertices,
                std::span<const std::uint32_t> i_Indices) {
    if (i_Indices.empty()) return;
    runFor(i_Style).IndexCount += std::uint32_t(i_Indices.size());
    const auto first = std::uint32_t(m_Vertices.size());
    for (const std::uint32_t index : i_Indices) m_Indices.push_back(first + index);
    m_Vertices.insert(m_Vertices.end(), i_Vertices.begin(), i_Vertices.end());
}

void Batch::AddPolygon(const BatchStyle& i_Style, std::span<const BatchVertex> i_Corners) {
    const auto first = std::uint32_t(m_Vertices.size()), count = std::uint32_t(i_Corners.size());
    if (count < 3) return;
    runFor(i_Style).IndexCount += (count - 2) * 3;
    for (std::uint32_t i = 2; i < count; ++i) m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
    m_Vertices.insert(m_Vertices.end(), i_Corners.begin(), i_Corners.end());
}

void Batch::AddObjects(SceneObject& i_Root, const Mat4& i_WorldToScreen) {
    m_Runs.push_back({.Style = {}, .Objects = &i_Root, .ObjectsToScreen = i_WorldToScreen});
}

void Batch::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Runs.clear();
}

Batch::Run& Batch::runFor(const BatchStyle& i_Style) {
    if (m_Runs.empty() || m_Runs.back().Objects || m_Runs.back().Style != i_Style)
        m_Runs.push_back({.Style = i_Style, .FirstIndex = std::uint32_t(m_Indices.size())});
    return m_Runs.back();
}

} // namespace Engine
