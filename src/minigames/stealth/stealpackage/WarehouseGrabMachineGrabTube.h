#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

#include <vector>

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class StealPackageObject;

/// The claw: lowered, it takes one package that comes into its trigger, or else the nearest one in it, and carries it
/// along its path into the machine.
class WarehouseGrabMachineGrabTube final : public Component {
public:
    using GrabPackageFinishedEvent = Event<StealPackageObject&>;
    /// A package has reached the end of the carry path.
    GrabPackageFinishedEvent OnGrabPackageFinished;

    Vec3 m_Position; ///< the lowered claw's local position
    Ref<ParticleSystem> m_Particles; ///< plays while the claw is down
    float m_Time = 0; ///< seconds to lower, and to raise
    Ref<SceneObject> m_GrabMovement; ///< its children, in order, are the carry path
    float m_GrabMovementVelocity = 0; ///< metres a second; must be above 0
    bool m_IsCanGrab = false;
    Tween m_GrabTween;
    Vec3 m_DefaultPosition;
    /// In order of entry. A package destroyed while listed reads null here until it is dropped.
    std::vector<Ref<StealPackageObject>> m_Packages;

    void StartGrab();
    void StopGrab();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;

private:
    void pickNearest();
    void grab(StealPackageObject& i_Package);
    void dropDeadPackages();
};

} // namespace Cellblock
