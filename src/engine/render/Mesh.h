#pragma once

#include "engine/render/Color32.h"
#include "engine/render/GpuResource.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 UV{0};
    Color32 Tint; ///< multiplies the material's colour
    float Glow = 0; ///< 0 is lit, 1 shows its own colour whatever the light
};

/// The bones that move one vertex. Weights sum to 1, unused ones last.
struct BoneWeights {
    std::array<std::uint8_t, 4> Bones{};
    std::array<float, 4> Weights{1, 0, 0, 0};
};

/// A change of shape: an offset for each vertex, reached at weight 100.
struct BlendShape {
    std::string Name;
    std::vector<Vec3> Offsets;
};

/// Indexed triangles. A triangle (a, b, c) faces along cross(b - a, c - a): clockwise when seen from the front.
/// Made by MeshBuilder and shared by std::shared_ptr; copy it to change one user's alone.
class Mesh final : public GpuResource {
public:
    /// No vertices and no triangles.
    Mesh() = default;
    /// Takes the vertices and three indices per triangle.
    Mesh(std::vector<Vertex> i_Vertices, std::vector<std::uint32_t> i_Indices);

    /// The vertices, read only.
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    /// Three per triangle.
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    /// Write access for now; ask again for each later change.
    std::vector<Vertex>& EditVertices();
    /// The same for the indices.
    std::vector<std::uint32_t>& EditIndices();
    /// Whole triangles only; a stray index or two is not counted.
    int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
    /// The box around the vertices; a point at 0 for an empty mesh.
    const Bounds& LocalBounds() const;
    /// Whether every vertex shows its own colour whatever the light, so that light makes no difference to it.
    bool IsGlowing() const;

    /// For a skinned mesh, one entry per vertex; else empty.
    std::vector<BoneWeights> m_Weights;
    std::vector<BlendShape> m_BlendShapes;
    /// The index at which each section after the first starts. Section i is drawn with a renderer's material i.
    std::vector<std::uint32_t> m_SectionStarts;

private:
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    mutable std::optional<Bounds> m_Bounds;
    mutable std::optional<bool> m_IsGlowing;
};

} // namespace Engine
