#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Draws a mesh bent by bones and blend shapes. It follows the bones wherever they go, at no cost while it is not
/// drawn.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    /// Binds the mesh, which is modelled in this object's space, to the bones as they stand now.
    void SetBones(std::vector<Ref<SceneObject>> i_Bones);
    /// Binds with a matrix for each bone, from the mesh's space to that bone's at rest.
    void SetBones(std::vector<Ref<SceneObject>> i_Bones, std::vector<Mat4> i_BindPoses);
    /// The bones as bound, in the order of the mesh's bone indices.
    const std::vector<Ref<SceneObject>>& Bones() const { return m_Bones; }

    /// 0 to 100, and 0 for one never set. The weight is kept even where the mesh has no such shape.
    float BlendShapeWeight(int i_Index) const;
    /// Sets one shape's weight; a negative index is ignored.
    void SetBlendShapeWeight(int i_Index, float i_Weight);

    using MeshRenderer::PosedMesh;
    /// The mesh in world space.
    const Mesh* PosedMesh(bool i_IsCoarse) override;
    /// None, since the posed mesh is in world space already.
    Mat4 DrawMatrix() const override { return Mat4(1); }
    /// The box around the bones' parts as they stand; a point at the object without a mesh or bones.
    Bounds WorldBounds() const override;

private:
    /// A mesh posed from one source, and what it was last copied from.
    struct Posing {
        std::shared_ptr<const void> Source;
        std::uint64_t Version = 0;
        Mesh Posed;
    };

    Mat4 boneMatrix(std::size_t i_Bone) const;
    void refreshSource() const;

    std::vector<Ref<SceneObject>> m_Bones;
    std::vector<Mat4> m_BindPoses;
    std::vector<float> m_BlendShapeWeights;

    // Worked out from the mesh, and again when it changes.
    mutable std::shared_ptr<const void> m_Source;
    mutable std::uint64_t m_SourceVersion = 0;
    mutable std::vector<std::optional<Bounds>> m_BoneBounds;
    Posing m_Full, m_Coarse;
};

} // namespace Engine
