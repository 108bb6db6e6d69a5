/*
 * Lowers and raises the claw, and carries one package per grab along a path. The trigger callbacks
 * keep a list of the packages within reach. While the grab flag is up, a package that enters is
 * taken at once; if none has been, a delayed pick takes the nearest one listed. The carry has its
 * own tween sequence, so raising the claw does not stop it, and its end raises the finished event.
 */
#include "minigames/stealth/stealpackage/WarehouseGrabMachineGrabTube.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/stealth/stealpackage/StealPackageObject.h"

#include <algorithm>

namespace Cellblock {

namespace {

constexpr float k_PickDelay = 0.2f; ///< real seconds from the start of a grab to the pick of the nearest package
constexpr float k_NoPackageDistanceSqr = 999;

} // namespace

void WarehouseGrabMachineGrabTube::OnStart() {
    Component::OnStart();
    // The resting place is read once, before any grab has moved the claw, and StopGrab returns to
    // it.
    m_DefaultPosition = Object().LocalPosition();
}

void WarehouseGrabMachineGrabTube::StartGrab() {
    m_IsCanGrab = true;
    // The raise from the last grab may still be running and would pull against the new move.
    m_GrabTween.Kill();
    if (m_Particles) m_Particles->Play();
    m_GrabTween = Tweens::MoveLocal(Object(), m_Position, m_Time).Ease(eEase::OutSine);
    const Ref<WarehouseGrabMachineGrabTube> self = *this;
    // Packages already inside the trigger raise no new entry, so this pick is what finds them. It
    // does nothing if the flag has been cleared by an earlier catch or by StopGrab.
    Tweens::After(*this, k_PickDelay, [self] {
        if (self && self->m_IsCanGrab) self->pickNearest();
    });
}

void WarehouseGrabMachineGrabTube::StopGrab() {
    m_IsCanGrab = false;
    m_GrabTween.Kill();
    if (m_Particles) m_Particles->Stop();
    m_GrabTween = Tweens::MoveLocal(Object(), m_DefaultPosition, m_Time).Ease(eEase::OutSine);
}

void WarehouseGrabMachineGrabTube::OnTriggerEnter(Collider& i_Other) {
    StealPackageObject* package = i_Other.Object().GetInParent<StealPackageObject>();
    // One that the claw carries is no longer a candidate.
    if (!package || package->Object().Parent() == &Object()) return;
    dropDeadPackages();
    m_Packages.emplace_back(*package);
    if (m_IsCanGrab) grab(*package);
}

void WarehouseGrabMachineGrabTube::OnTriggerExit(Collider& i_Other) {
    const StealPackageObject* package = i_Other.Object().GetInParent<StealPackageObject>();
    std::erase_if(m_Packages, [package](const Ref<StealPackageObject>& i_Listed) {
        return !i_Listed || i_Listed.Get() == package;
    });
}

void WarehouseGrabMachineGrabTube::pickNearest() {
    // The loop below dereferences every entry, so destroyed packages must be gone first.
    dropDeadPackages();
    StealPackageObject* best = nullptr;
    float bestDistance = k_NoPackageDistanceSqr;
    for (const Ref<StealPackageObject>& package : m_Packages) {
        const float distance = ExtensionMethodsV2::DistanceSqr(package->Object().Position(), Object().Position());
        // The first package is accepted at any distance, so one beyond the starting limit can
        // still be picked. Squared distances are enough for comparing.
        if (!best || distance < bestDistance) {
            best = package.Get();
            bestDistance = distance;
        }
    }
    if (best) grab(*best);
}

void WarehouseGrabMachineGrabTube::grab(StealPackageObject& i_Package) {
    // Off the list, a carried package cannot be picked again by a later grab.
    std::erase_if(m_Packages,
                  [&i_Package](const Ref<StealPackageObject>& i_Listed) { return i_Listed.Get() == &i_Package; });
    m_IsCanGrab = false;
    SceneObject& package = i_Package.Object();
    package.SetParent(&Object());
    TweenSequence carry = Tweens::Sequence(package);
    Vec3 from = package.LocalPosition();
    if (m_GrabMovement) {
        for (int index = 0; index < m_GrabMovement->ChildCount(); ++index) {
            // The points are read as local positions and applied in the claw's space, which is now
            // the package's parent space. Dividing each leg's length by the velocity keeps the
            // speed constant: a leg of 1 at a velocity of 4 takes 0.25 seconds.
            const Vec3 to = m_GrabMovement->Child(index).LocalPosition();
            carry.Append(
                Tweens::MoveLocal(package, to, Distance(from, to) / m_GrabMovementVelocity).Ease(eEase::Linear));
            from = to;
        }
    }
    const Ref<WarehouseGrabMachineGrabTube> self = *this;
    const Ref<StealPackageObject> carried = i_Package;
    // Without a path the sequence holds only this callback, so the package is reported with no
    // carry.
    carry.AppendCallback([self, carried] {
        if (self && carried) self->OnGrabPackageFinished.Raise(*carried);
    });
}

void WarehouseGrabMachineGrabTube::dropDeadPackages() {
    // Neither destruction nor deactivation reports an exit.
    std::erase_if(m_Packages, [](const Ref<StealPackageObject>& i_Listed) {
        return !i_Listed || !i_Listed->Object().IsActiveInHierarchy();
    });
}

} // namespace Cellblock
