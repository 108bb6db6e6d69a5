#pragma once

#include "content/kit/Outfits.h"
#include "engine/animation/Animator.h"

namespace Engine {
class CapsuleCollider;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Cellblock {

/// Builds the bones of FigureRig, at rest, below the model's root. Its eyes blink by themselves.
Avatar& AddSkeleton(SceneObject& i_Model);
/// Clothes a skeleton that is still at rest, with a new child of its root named after the outfit.
SkinnedMeshRenderer& AddOutfit(Avatar& i_Skeleton, const Outfit& i_Outfit);

/// The upright capsule that keeps the player's own out of a person who stands or sits there. It is no body, so walls
/// and agents ignore it, and navigation meshes leave it out.
CapsuleCollider& AddBodyCollider(SceneObject& io_Figure);

/// A person who is only scenery: a solid figure on the common graph, with no skin, ragdoll or behaviour.
Animator& AddExtra(SceneObject& i_Parent, std::string_view i_Outfit, Vec3 i_Position = {}, float i_Yaw = 0);

} // namespace Cellblock
