#pragma once

#include "content/kit/Outfits.h"
#include "engine/animation/Animator.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Cellblock {

/// Builds the bones of FigureRig, at rest, below the model's root. Its eyes blink by themselves.
Avatar& AddSkeleton(SceneObject& i_Model);
/// Clothes a skeleton that is still at rest, with a new child of its root named after the outfit.
SkinnedMeshRenderer& AddOutfit(Avatar& i_Skeleton, const Outfit& i_Outfit);

/// A person who is only scenery: a figure on the common graph, with no skin, ragdoll, collider or behaviour.
Animator& AddExtra(SceneObject& i_Parent, std::string_view i_Outfit, Vec3 i_Position = {}, float i_Yaw = 0);

} // namespace Cellblock
