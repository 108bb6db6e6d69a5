/*
 * Builds a person from the joints of FigureRig: a tree of child objects, an Avatar that maps the
 * main ones, and skinned meshes bound to the same objects. The order of Joints() ties these
 * together, as bones and bind poses are both listed in it. The skeleton is made first, then
 * clothed while at rest, and only then animated.
 */
#include "content/kit/Figure.h"

#include "content/kit/FigureGraph.h"
#include "content/kit/FigureMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Cellblock {
namespace {

using namespace FigureRig;

constexpr float k_BodyRadius = 0.28f; ///< metres: the shoulders, and a seated person's knees
constexpr float k_CoarseBelow = 140; // pixels high, below which a figure is drawn with its coarse mesh

// One clip serves every figure. The lids are shut from 3.46 to 3.5 s and open again at 3.6, where
// the loop starts over.
void addBlinking(SceneObject& i_Lids) {
    const Vec3 open = EyeScale(1), shut = EyeScale(0);
    static const ClipPtr s_Blink =
        AnimationClip(3.6f, eClipWrap::Loop).Scale("", {{3.4f, open}, {3.46f, shut}, {3.5f, shut}, {3.6f, open}});
    i_Lids.Add<Animator>().Graph().Base().State("Blink", s_Blink).Staggered();
}

} // namespace

Avatar& AddSkeleton(SceneObject& i_Model) {
    Avatar& avatar = i_Model.Add<Avatar>();
    std::vector<SceneObject*> bones;
    for (const Joint& joint : Joints()) {
        const int index = static_cast<int>(bones.size());
        // A parent must come before its children in Joints(), since it is looked up among the
        // objects already made.
        SceneObject& parent = joint.Parent < 0 ? i_Model : *bones[joint.Parent];
        bones.push_back(&parent.AddChild(joint.Name, RestOffset(index)));
        if (index < k_BoneCount) avatar.SetBone(static_cast<eBone>(index), *bones.back());
    }
    addBlinking(*bones[static_cast<int>(eDetailBone::Lids)]);
    return avatar;
}

SkinnedMeshRenderer& AddOutfit(Avatar& i_Skeleton, const Outfit& i_Outfit) {
    SceneObject& model = i_Skeleton.Object();
    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> bindPoses;
    for (const Joint& joint : Joints()) {
        bones.emplace_back((joint.Parent < 0 ? model : *bones[joint.Parent]).FindChild(joint.Name));
        // Undoes the joint's rest position: a vertex at a joint 1 m up lands on that bone's
        // origin. It holds no rotation, so it fits only bones that rest unturned.
        bindPoses.push_back(Compose(-joint.Position, {}, Vec3(1)));
    }
    auto& renderer = model.AddChild(i_Outfit.Name).Add<SkinnedMeshRenderer>();
    renderer.SetMesh(FigureMesh(i_Outfit));
    renderer.m_CoarseMesh = CoarseFigureMesh(i_Outfit);
    renderer.m_CoarseBelow = k_CoarseBelow;
    renderer.SetBones(std::move(bones), std::move(bindPoses));
    return renderer;
}

CapsuleCollider& AddBodyCollider(SceneObject& io_Figure) {
    return io_Figure.Add<CapsuleCollider>(k_BodyRadius, k_Height, k_Up * (k_Height / 2));
}

Animator& AddExtra(SceneObject& i_Parent, std::string_view i_Outfit, Vec3 i_Position, float i_Yaw) {
    SceneObject& extra = i_Parent.AddChild("Extra", i_Position, {0, i_Yaw, 0});
    AddBodyCollider(extra);
    Avatar& skeleton = AddSkeleton(extra);
    AddOutfit(skeleton, Outfits::Named(i_Outfit));
    Animator& animator = extra.Add<Animator>();
    animator.SetGraph(FigureGraph());
    animator.SetAvatar(skeleton);
    return animator;
}

} // namespace Cellblock
