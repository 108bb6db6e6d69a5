#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Muscle.h"

#include <memory>
#include <vector>

namespace Engine {

class RagdollLimb;

/// What `Ragdoll::AddMuscle` needs to make a limb.
struct LimbDescription {
    eMuscleGroup Group = eMuscleGroup::Hips;
    Ref<SceneObject> Bone;
    float Mass = 1; ///< kilograms
    JointLimits Limits; ///< how far the limb swings when limp
};

/// Physical limbs that follow an animated skeleton and show their pose on it. It sits on an object of its own, beside
/// the skeleton, with the limbs as its children: deactivating that object leaves the figure animating.
class Ragdoll final : public Component {
public:
    enum class eMode {
        Disabled, ///< no limbs; the animation alone shows
        Active, ///< the limbs follow the animation, and take rays and pushes
    };

    /// Raised every frame, in either mode, once the bones have their final pose.
    Event<> OnPosed;

    float m_PinWeight = 1; ///< multiplies every muscle's
    float m_MuscleWeight = 1; ///< multiplies every muscle's
    float m_KillDuration = 0.4f; ///< seconds over which the muscles let go
    float m_ResurrectDuration = 0.8f; ///< seconds of getting up

    /// Disabled and alive, with no limbs until `AddMuscle`.
    Ragdoll();
    ~Ragdoll() override;

    /// Makes a limb, joined to the limb of the nearest bone above its own, so parents come first. The caller adds a
    /// collider, in the bone's space, to the object of the muscle's body.
    Muscle& AddMuscle(const LimbDescription& i_Limb);
    /// In the order they were added.
    const std::vector<Ref<Muscle>>& Muscles() const { return m_Muscles; }

    /// The mode as last set; a dead ragdoll shows its limbs whatever it says.
    eMode Mode() const { return m_Mode; }
    /// A dead ragdoll keeps its limbs until it is resurrected.
    void SetMode(eMode i_Mode);
    /// Whether it has been killed and not yet resurrected.
    bool IsDead() const { return m_IsDead; }
    /// Goes limp, in either mode; a dead one stays as it is. The limbs can be pushed straight afterwards.
    void Kill();
    /// Pulls itself back into the animation; a live one stays as it is.
    void Resurrect();

    /// For the joints while alive; a dead ragdoll takes as many as it needs to lie still.
    void SetSolverIterations(int i_Iterations);
    /// Whether slack limbs of this ragdoll collide with one another; on at first.
    void SetInternalCollisions(bool i_Collide);

    /// Reads the animated pose, moves the limbs with it and shows them on the bones. The engine calls it each frame.
    void Pose(float i_DeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void showLimbs(bool i_Show);
    void configureLimbs();
    void settle();
    float pinOf(const Muscle& i_Muscle) const;

    std::vector<std::unique_ptr<RagdollLimb>> m_Limbs;
    std::vector<Ref<Muscle>> m_Muscles;
    eMode m_Mode = eMode::Disabled;
    bool m_IsDead = false;
    bool m_HasLimbs = false;
    bool m_HasInternalCollisions = true;
    int m_SolverIterations = 6;
    float m_SleepAt = 0; ///< game time, unless a limb moves before then
    float m_Life = 1; ///< falls to 0 after a kill and climbs back after a resurrection
    float m_Mapping = 0; ///< fades the limbs' pose off the bones before the limbs go
};

} // namespace Engine
