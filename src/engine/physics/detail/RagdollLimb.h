#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Muscle.h"

namespace Engine {

class BodyProxy;

/// The workings of one muscle. A pinned limb is carried along with its bone outside the simulation, which is left
/// with only the limb's departure from the pose: an undisturbed figure shows its animation exactly, without lag, and
/// its limbs sleep.
class RagdollLimb final {
public:
    RagdollLimb(const RagdollLimb* i_Parent, JointLimits i_Limits) : m_Parent(i_Parent), m_Limits(i_Limits) {}

    Muscle m_Muscle;

    /// Puts back the bone's animated pose, if nothing has written to it since it was mapped.
    void Unmap();
    /// Puts the limb, which must be inactive, on its bone.
    void Snap();
    /// Takes the bone's pose as the new target, and carries the limb along by the pin's share of the change.
    void Follow(float i_Pin, bool i_IsLimp);
    /// Shows the limb's pose on the bone; parents go first.
    void Map(float i_Weight);
    /// Springs the limb towards its target for one physics step.
    void Drive(float i_Pin, float i_Strength);
    bool IsSlow() const;
    /// Takes the limb out of the simulation until something disturbs it.
    void Sleep();
    void Configure(const SceneObject& i_Figure, bool i_IsLimp, bool i_MeetsOwnLimbs, int i_SolverIterations);

private:
    BodyProxy* proxy() const;

    const RagdollLimb* m_Parent;
    JointLimits m_Limits;
    Pose m_Target; ///< the bone as animated, in the world
    std::optional<Pose> m_Animated, m_Mapped; ///< the bone's local pose before and after the last mapping
};

} // namespace Engine
