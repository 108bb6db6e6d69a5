/*
 * Collects transformed vertices and triangles under a current colour, glow, bone and transform,
 * then moves them into a Mesh. The setters affect only what is added afterwards. AddVertex applies
 * that state and returns an index, and AddTriangle, AddQuad and addGrid join such indices into
 * faces. Keep the transform unchanged between a shape's vertices and its triangles, because the
 * winding follows the transform set when the triangle is added.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/NormalMatrix.h"

namespace Engine {

MeshBuilder& MeshBuilder::SetColor(Color i_Color) {
    m_Color = i_Color;
    return *this;
}

MeshBuilder& MeshBuilder::SetGlow(float i_Glow) {
    m_Glow = i_Glow;
    return *this;
}

MeshBuilder& MeshBuilder::SetDetail(float i_Share) {
    m_Detail = i_Share;
    return *this;
}

// With a count of 12 and a least of 3, a detail of 0.5 gives 6 and 0.1 gives 3. A count already
// below the least is kept, so 2 stays 2, and a detail above 1 adds nothing.
int MeshBuilder::detailed(int i_Count, int i_Least) const {
    if (m_Detail >= 1) return i_Count;
    return std::max(std::min(i_Least, i_Count), RoundToInt(float(i_Count) * m_Detail));
}

MeshBuilder& MeshBuilder::SetBone(int i_Bone) {
    m_Bone = i_Bone;
    // Vertices added before the first bone get the default weights, wholly bone 0, which keeps one
    // entry per vertex.
    m_Weights.resize(m_Vertices.size());
    return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const Mat4& i_Transform) {
    m_Transform = i_Transform;
    // Normals need their own matrix, as an uneven scale would tilt them off the surface.
    m_NormalTransform = NormalMatrix(i_Transform);
    m_IsMirrored = IsMirroring(i_Transform);
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 i_Position, Vec3 i_Angles, Vec3 i_Scale) {
    return SetTransform(Compose(i_Position, Euler(i_Angles), i_Scale));
}

// Source vertices pass through the current transform and bone; the source's own weights, blend
// shapes and section starts are not taken over.
MeshBuilder& MeshBuilder::Append(const Mesh& i_Mesh) {
    const auto first = std::uint32_t(m_Vertices.size());
    const Color tint = m_Color.ToColor();
    for (const Vertex& vertex : i_Mesh.Vertices()) {
        // This reference holds only until the next AddVertex, which may move the vector's storage.
        Vertex& added = m_Vertices[AddVertex(vertex.Position, vertex.Normal, vertex.UV)];
        added.Tint = vertex.Tint.ToColor() * tint;
        added.Glow = std::max(m_Glow, vertex.Glow);
    }
    const auto& indices = i_Mesh.Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 i_Position, Vec3 i_Normal, Vec2 i_UV) {
    const Vec3 normal = m_NormalTransform * i_Normal;
    // Scaling changes a normal's length, so it is brought back to 1; one of length zero becomes
    // k_Up instead of being divided by zero.
    const float length = glm::length(normal);
    m_Vertices.push_back(
        {Vec3(m_Transform * Vec4(i_Position, 1)), length > 0 ? normal / length : k_Up, i_UV, m_Color, m_Glow});
    if (m_Bone >= 0) m_Weights.push_back({.Bones = {std::uint8_t(m_Bone)}});
    return std::uint32_t(m_Vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t i_A, std::uint32_t i_B, std::uint32_t i_C) {
    const Vec3 a = m_Vertices[i_A].Position, b = m_Vertices[i_B].Position, c = m_Vertices[i_C].Position;
    // Drops a triangle with two corners in the same place, as where a ring of vertices shrinks to
    // a point. The vertices stay, so indices already handed out remain valid.
    if (a == b || b == c || c == a) return;
    // Mirroring turns a face inside out; swapping two corners turns it back, so (0, 1, 2) is
    // stored as 0, 2, 1.
    if (m_IsMirrored) std::swap(i_B, i_C);
    for (const std::uint32_t index : {i_A, i_B, i_C}) m_Indices.push_back(index);
}

void MeshBuilder::AddQuad(std::uint32_t i_A, std::uint32_t i_B, std::uint32_t i_C, std::uint32_t i_D) {
    AddTriangle(i_A, i_B, i_C);
    AddTriangle(i_A, i_C, i_D);
}

MeshBuilder& MeshBuilder::NextSection() {
    // Counts indices, not triangles: after 12 triangles the next section starts at 36.
    m_SectionStarts.push_back(std::uint32_t(m_Indices.size()));
    return *this;
}

// The reset at the end also restores colour, glow, detail, bone and transform to their defaults,
// so the next mesh must set them again.
std::shared_ptr<Mesh> MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>(std::move(m_Vertices), std::move(m_Indices));
    mesh->m_Weights = std::move(m_Weights);
    mesh->m_SectionStarts = std::move(m_SectionStarts);
    *this = {};
    return mesh;
}

// Expects the vertices row by row from i_First. With 3 rows of 4 columns it adds 6 quads, the
// first being 0, 1, 5, 4. The last column is not joined to the first, so a closed shape has to
// repeat its first column at the end.
void MeshBuilder::addGrid(std::uint32_t i_First, int i_Rows, int i_Columns) {
    for (int row = 0; row + 1 < i_Rows; ++row)
        for (int column = 0; column + 1 < i_Columns; ++column) {
            const std::uint32_t corner = i_First + row * i_Columns + column;
            AddQuad(corner, corner + 1, corner + i_Columns + 1, corner + i_Columns);
        }
}

} // namespace Engine
