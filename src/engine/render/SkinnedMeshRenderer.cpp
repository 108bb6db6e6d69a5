/*
 * Bends a mesh on the CPU, straight into world space. PosedMesh copies the source vertices, adds
 * the blend shape offsets and then moves each vertex by a mix of up to four bone matrices.
 * WorldBounds does without posing: it moves one box per bone, gathered by refreshSource, which
 * works again when the mesh's identity or version changes or SetBones has cleared m_Source. Lists
 * of matrices and boxes are one longer than m_Bones, the last entry being the renderer's own
 * object.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

/// The bone that stands for a missing one: the renderer's own object, which is last in every list of bones.
size_t boneIndex(const Mesh& i_Mesh, size_t i_Vertex, int i_Slot, size_t i_BoneCount) {
    // With 3 bones, an index of 7 becomes 3, the object's own entry; so does any slot of a vertex
    // that has no weights.
    return i_Vertex < i_Mesh.m_Weights.size() ? std::min<size_t>(i_Mesh.m_Weights[i_Vertex].Bones[i_Slot], i_BoneCount)
                                              : i_BoneCount;
}

const BoneWeights& weightsOf(const Mesh& i_Mesh, size_t i_Vertex) {
    static constexpr BoneWeights k_Rigid;
    return i_Vertex < i_Mesh.m_Weights.size() ? i_Mesh.m_Weights[i_Vertex] : k_Rigid;
}

} // namespace

void SkinnedMeshRenderer::SetBones(std::vector<Ref<SceneObject>> i_Bones) {
    // Worked out below the nearest common ancestor, so that a tree scaled to nothing still binds.
    const auto below = [](const SceneObject* i_Object, const SceneObject* i_Ancestor) {
        Mat4 matrix(1);
        // Each parent's matrix goes on the left, so the result leads from the object's space to
        // the ancestor's.
        for (; i_Object != i_Ancestor; i_Object = i_Object->Parent())
            matrix = Compose(i_Object->LocalPosition(), i_Object->LocalRotation(), i_Object->LocalScale()) * matrix;
        return matrix;
    };
    std::vector<Mat4> bindPoses;
    for (const Ref<SceneObject>& bone : i_Bones) {
        // Climbs from this object until an ancestor holds the bone. With none in common it ends at
        // null, and both chains run up to their roots.
        const SceneObject* ancestor = &Object();
        while (ancestor && !bone->IsWithin(*ancestor)) ancestor = ancestor->Parent();
        const Mat4 rest = below(bone, ancestor);
        // Leads from mesh space up to the ancestor and down into the bone, so the mesh looks
        // unbent at the moment of binding. A bone scaled to nothing has no inverse and gets the
        // identity.
        bindPoses.push_back(glm::determinant(rest) != 0 ? glm::inverse(rest) * below(&Object(), ancestor) : Mat4(1));
    }
    SetBones(std::move(i_Bones), std::move(bindPoses));
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<SceneObject>> i_Bones, std::vector<Mat4> i_BindPoses) {
    m_Bones = std::move(i_Bones);
    m_BindPoses = std::move(i_BindPoses);
    // Both lists must be equally long, since boneMatrix reads them with one index.
    m_BindPoses.resize(m_Bones.size(), Mat4(1));
    // The boxes depend on the bones too, so the next refreshSource must gather them again even for
    // an unchanged mesh.
    m_Source = nullptr;
}

float SkinnedMeshRenderer::BlendShapeWeight(int i_Index) const {
    // A negative index turns into a huge unsigned one and so also gives 0.
    return size_t(i_Index) < m_BlendShapeWeights.size() ? m_BlendShapeWeights[i_Index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int i_Index, float i_Weight) {
    if (i_Index < 0) return;
    if (size_t(i_Index) >= m_BlendShapeWeights.size()) m_BlendShapeWeights.resize(i_Index + 1);
    m_BlendShapeWeights[i_Index] = i_Weight;
}

const Mesh* SkinnedMeshRenderer::PosedMesh(bool i_IsCoarse) {
    if (!SharedMesh()) return nullptr;
    refreshSource();
    const bool isCoarse = i_IsCoarse && m_CoarseMesh;
    const Mesh& source = isCoarse ? *m_CoarseMesh : *SharedMesh();
    Posing& posing = isCoarse ? m_Coarse : m_Full;
    // Indices and sections are copied just when the source changes; vertices are copied on every
    // call, because posing overwrites them.
    if (posing.Source != source.Identity() || posing.Version != source.Version()) {
        posing.Source = source.Identity();
        posing.Version = source.Version();
        posing.Posed.EditIndices() = source.Indices();
        posing.Posed.m_SectionStarts = source.m_SectionStarts;
    }
    std::vector<Vertex>& vertices = posing.Posed.EditVertices();
    vertices = source.Vertices();

    for (size_t shape = 0; shape < source.m_BlendShapes.size(); ++shape) {
        // A weight of 25 adds a quarter of each offset, and several shapes add up.
        const float weight = BlendShapeWeight(int(shape)) / 100;
        const std::vector<Vec3>& offsets = source.m_BlendShapes[shape].Offsets;
        for (size_t i = 0; weight != 0 && i < std::min(offsets.size(), vertices.size()); ++i)
            vertices[i].Position += offsets[i] * weight;
    }

    std::vector<glm::mat4x3> bones(m_Bones.size() + 1);
    for (size_t i = 0; i < bones.size(); ++i) bones[i] = glm::mat4x3(boneMatrix(i));
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto& weights = weightsOf(source, i).Weights;
        glm::mat4x3 matrix = bones[boneIndex(source, i, 0, m_Bones.size())];
        // A full first weight needs no mixing. Otherwise used slots must come first, as the loop
        // stops at the first zero, and weights should sum to 1, as nothing normalises them here.
        if (weights[0] < 1) {
            matrix *= weights[0];
            for (int slot = 1; slot < 4 && weights[slot] > 0; ++slot)
                matrix += bones[boneIndex(source, i, slot, m_Bones.size())] * weights[slot];
        }
        // The normal leaves out matrix[3], the translation, because a direction has no place.
        const Vec3 position = vertices[i].Position, normal = vertices[i].Normal;
        vertices[i].Position = matrix[0] * position.x + matrix[1] * position.y + matrix[2] * position.z + matrix[3];
        vertices[i].Normal = matrix[0] * normal.x + matrix[1] * normal.y + matrix[2] * normal.z;
    }
    return &posing.Posed;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> all;
    if (SharedMesh()) refreshSource();
    for (size_t bone = 0; bone < m_BoneBounds.size(); ++bone) {
        if (!m_BoneBounds[bone]) continue;
        const Bounds part = m_BoneBounds[bone]->Transformed(boneMatrix(bone));
        all = all ? Bounds{glm::min(all->Min, part.Min), glm::max(all->Max, part.Max)} : part;
    }
    return all.value_or(Bounds{Object().Position(), Object().Position()});
}

Mat4 SkinnedMeshRenderer::boneMatrix(size_t i_Bone) const {
    // A bone whose Ref is empty falls back to the object's matrix, so its vertices follow the
    // object.
    const bool exists = i_Bone < m_Bones.size() && m_Bones[i_Bone];
    return exists ? m_Bones[i_Bone]->WorldMatrix() * m_BindPoses[i_Bone] : Object().WorldMatrix();
}

void SkinnedMeshRenderer::refreshSource() const {
    const Mesh& source = *SharedMesh();
    if (m_Source == source.Identity() && m_SourceVersion == source.Version()) return;
    m_Source = source.Identity();
    m_SourceVersion = source.Version();

    // Bones that move no vertex keep an empty entry, which WorldBounds skips.
    m_BoneBounds.assign(m_Bones.size() + 1, std::nullopt);
    for (size_t i = 0; i < source.Vertices().size(); ++i) {
        const Vec3 position = source.Vertices()[i].Position;
        for (int slot = 0; slot < 4 && weightsOf(source, i).Weights[slot] > 0; ++slot) {
            std::optional<Bounds>& bounds = m_BoneBounds[boneIndex(source, i, slot, m_Bones.size())];
            if (!bounds) bounds = Bounds{position, position};
            bounds->Include(position);
            // Including the full offset makes the box hold that shape at every weight from 0 to
            // 100.
            for (const BlendShape& shape : source.m_BlendShapes)
                if (i < shape.Offsets.size()) bounds->Include(position + shape.Offsets[i]);
        }
    }
}

} // namespace Engine
