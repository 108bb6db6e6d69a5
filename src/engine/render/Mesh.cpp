/*
 * Holds vertices and indices, and works out the bounds and the glow answer on first request. Both
 * answers are kept until EditVertices drops them.
 */
#include "engine/render/Mesh.h"

namespace Engine {

Mesh::Mesh(std::vector<Vertex> i_Vertices, std::vector<std::uint32_t> i_Indices)
    : m_Vertices(std::move(i_Vertices)), m_Indices(std::move(i_Indices)) {}

// The caches are dropped when access is given, not when the caller writes, so a write through a
// reference kept from earlier would leave later answers stale.
std::vector<Vertex>& Mesh::EditVertices() {
    markChanged();
    m_Bounds.reset();
    m_IsGlowing.reset();
    return m_Vertices;
}

// Bounds and glow depend on the vertices alone, so they stay.
std::vector<std::uint32_t>& Mesh::EditIndices() {
    markChanged();
    return m_Indices;
}

const Bounds& Mesh::LocalBounds() const {
    if (!m_Bounds) {
        // Starts at a real vertex, since a box started at 0 would stretch to the origin for a mesh
        // that lies away from it.
        const Vec3 first = m_Vertices.empty() ? Vec3(0) : m_Vertices.front().Position;
        m_Bounds = Bounds{first, first};
        for (const Vertex& vertex : m_Vertices) m_Bounds->Include(vertex.Position);
    }
    return *m_Bounds;
}

bool Mesh::IsGlowing() const {
    // all_of is true for an empty range, so an empty mesh is ruled out first.
    if (!m_IsGlowing)
        m_IsGlowing = !m_Vertices.empty() &&
                      std::ranges::all_of(m_Vertices, [](const Vertex& i_Vertex) { return i_Vertex.Glow >= 1; });
    return *m_IsGlowing;
}

} // namespace Engine
