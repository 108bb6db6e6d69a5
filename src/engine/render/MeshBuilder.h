#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

/// Gathers shapes into one mesh. Each shape is centred on the current transform and takes the current colour, glow and
/// bone: `builder.SetColor(red).At({0, 1, 0}).Box({1, 2, 1}, 0.1f)`. Sizes are whole extents in metres. A number of
/// sides of 0 is chosen to suit the size.
class MeshBuilder final {
public:
    /// Sets the colour of the vertices that follow.
    MeshBuilder& SetColor(Color i_Color);
    /// Sets the glow of the vertices that follow: 0 is lit, 1 shows its own colour whatever the light.
    MeshBuilder& SetGlow(float i_Glow);
    /// Binds the shapes that follow wholly to one bone, and makes the mesh a skinned one.
    MeshBuilder& SetBone(int i_Bone);
    /// Scales the sides and facets of the shapes that follow, for a lighter copy of a mesh; 1, the default, is all.
    MeshBuilder& SetDetail(float i_Share);
    /// Places the shapes that follow; a mirroring transform keeps their faces outwards.
    MeshBuilder& SetTransform(const Mat4& i_Transform);
    /// Sets the transform from a position, Euler angles in degrees and a scale.
    MeshBuilder& At(Vec3 i_Position, Vec3 i_Angles = Vec3(0), Vec3 i_Scale = Vec3(1));

    /// A box with its edges rounded by i_Radius, in i_Steps facets to the quarter turn.
    MeshBuilder& Box(Vec3 i_Size, float i_Radius = 0, int i_Steps = 0);
    /// A sphere of that radius.
    MeshBuilder& Ball(float i_Radius, int i_Sides = 0);
    /// A stretched sphere of those whole extents.
    MeshBuilder& Ellipsoid(Vec3 i_Size, int i_Sides = 0);
    /// A round-ended rod between the centres of its two end balls, which may differ in radius.
    MeshBuilder& Capsule(Vec3 i_From, Vec3 i_To, float i_FromRadius, float i_ToRadius, int i_Sides = 0);
    /// Upright, with its rims rounded by i_Bevel.
    MeshBuilder& Cylinder(float i_Radius, float i_Height, float i_Bevel = 0, int i_Sides = 0);
    /// Turns a profile of (radius, height) points about y. The surface faces right of the way the points run, so an
    /// outside runs upwards. Corners sharper than 50 degrees stay sharp. U runs around and V along the profile.
    MeshBuilder& Lathe(const std::vector<Vec2>& i_Profile, int i_Sides = 0);
    /// A simple polygon of the xy plane, convex or not, in either order, made i_Depth thick along z.
    MeshBuilder& Extrusion(const std::vector<Vec2>& i_Outline, float i_Depth);
    /// A ring lying flat, or i_Degrees of one, running from +z towards +x.
    MeshBuilder& Torus(float i_Radius, float i_TubeRadius, float i_Degrees = 360, int i_Sides = 0);
    /// A rectangle of the xy plane facing -z, where a camera with no rotation sees its texture upright.
    MeshBuilder& Quad(Vec2 i_Size);
    /// A flat band facing up, or a sector of it centred on +z; inner radius 0 gives a disc. U runs clockwise, V
    /// outwards.
    MeshBuilder& Ring(float i_InnerRadius, float i_OuterRadius, float i_Degrees = 360, int i_Sides = 0);
    /// Another mesh's triangles, its colours multiplied by the current one.
    MeshBuilder& Append(const Mesh& i_Mesh);

    /// One vertex through the current transform, colour and bone; gives its index.
    std::uint32_t AddVertex(Vec3 i_Position, Vec3 i_Normal, Vec2 i_UV = Vec2(0));
    /// Corners run clockwise as seen from the front.
    void AddTriangle(std::uint32_t i_A, std::uint32_t i_B, std::uint32_t i_C);
    /// Two triangles, a-b-c and a-c-d, the corners running clockwise as seen from the front.
    void AddQuad(std::uint32_t i_A, std::uint32_t i_B, std::uint32_t i_C, std::uint32_t i_D);
    /// What follows is drawn with the renderer's next material.
    MeshBuilder& NextSection();

    /// What has been gathered, to bend, recolour or reweight. Note Vertices().size() before a shape to find its own.
    std::vector<Vertex>& Vertices() { return m_Vertices; }
    /// One per vertex once a bone has been set; else empty.
    std::vector<BoneWeights>& Weights() { return m_Weights; }
    /// Whether no triangle has been added yet.
    bool IsEmpty() const { return m_Indices.empty(); }

    /// Hands over the mesh and starts afresh.
    std::shared_ptr<Mesh> Build();

private:
    void addGrid(std::uint32_t i_First, int i_Rows, int i_Columns);
    /// A count of sides or facets at the detail set, and never under the least.
    int detailed(int i_Count, int i_Least) const;
    void addSharpBox(Vec3 i_Size);

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<BoneWeights> m_Weights;
    std::vector<std::uint32_t> m_SectionStarts;
    Mat4 m_Transform{1};
    glm::mat3 m_NormalTransform{1};
    bool m_IsMirrored = false;
    Color32 m_Color;
    float m_Glow = 0;
    float m_Detail = 1;
    int m_Bone = -1;
};

} // namespace Engine
