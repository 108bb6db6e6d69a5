/*
 * Turns one blade position into three effects on a food: a cut object at the blade, a shorter
 * cuttable length, and a split mesh whose pieces are thrown off. The length is kept by moving the
 * finish mark, so progress does not depend on the slicer. Slicing answers through a callback, and
 * m_IsCanCut keeps a second slice from being asked for until that answer arrives.
 */
#include "minigames/chores/cutthefood/CutTheFoodTarget.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "minigames/chores/cutthefood/CutTheFoodTargetContainer.h"

namespace Cellblock {
namespace {

/// Lets the body go: a push up and along the direction, and a spin about a random axis.
void release(Engine::RigidBody& io_Body, Vec3 i_Direction, float i_Up, float i_Forward, float i_Torque) {
    // A kinematic body does not respond to forces, so this has to come before the impulses.
    io_Body.SetKinematic(false);
    io_Body.AddForce(k_Up * i_Up + i_Direction * i_Forward, Engine::eForceMode::Impulse);
    io_Body.AddRelativeTorque(Random::Game().OnUnitSphere() * i_Torque, Engine::eForceMode::Impulse);
}

} // namespace

void CutTheFoodTargetDecor::SetFree(Vec3 i_Direction) {
    m_IsFree = true;
    if (m_Body) release(*m_Body, i_Direction, m_CutData.UpForce, m_CutData.ForwardForce, m_CutData.TorqueForce);
}

// Adding a mark's own z to this gives a conveyor position only while the food sits unrotated and
// unscaled at its container's origin. Without a container the food's own z serves instead.
float CutTheFoodTarget::containerPosition() const {
    const auto* container = Object().GetInParent<CutTheFoodTargetContainer>(eSearch::IncludeInactive);
    return container ? container->Object().LocalPosition().z : Object().LocalPosition().z;
}

float CutTheFoodTarget::CutStart() const {
    return containerPosition() + m_CutSides.Start->LocalPosition().z;
}

float CutTheFoodTarget::CutFinish() const {
    return containerPosition() + m_CutSides.Finish->LocalPosition().z;
}

float CutTheFoodTarget::OffsetStart() const {
    return m_OffsetSides.Start->LocalPosition().z;
}

float CutTheFoodTarget::OffsetFinish() const {
    return m_OffsetSides.Finish->LocalPosition().z;
}

void CutTheFoodTarget::Cut(Vec3 i_WorldPosition, int i_CutId) {
    const float blade = Object().InverseTransformPoint(i_WorldPosition).z;
    if (m_CutPrefab) {
        SceneObject& cut = Engine::Instantiate(m_CutPrefab, &Object());
        const Vec3 at = cut.LocalPosition();
        cut.SetLocalPosition({at.x, at.y, blade});
        cut.SetActive(true);
    }
    SceneObject& finish = *m_CutSides.Finish;
    const auto setFinish = [&finish](float i_Z) {
        const Vec3 at = finish.LocalPosition();
        finish.SetLocalPosition({at.x, at.y, i_Z});
    };
    setFinish(blade);
    // With the start mark at 0.1, the blade at 0.13 and MinPiece at 0.05, only 0.03 is left, so
    // the finish goes to -0.9. Finish below start is what makes IsWork false, and no blade
    // position can then fall between the marks.
    if (CutFinish() - CutStart() < m_CutSides.MinPiece) setFinish(m_CutSides.Start->LocalPosition().z - 1);

    CutTheFoodObjectSlicer* slicer = m_CutData.Slicer.Get();
    // By now the mark has moved, so a cut made during a pending slice still shortens the food; it
    // only leaves the mesh and the decors alone.
    if (!slicer || !m_IsCanCut) return;
    const Vec3 forward = Object().Forward();
    const float finishZ = finish.LocalPosition().z;
    // On a used-up food the finish lies 1 before the start, so decors that sat near the start come
    // off as well.
    for (const Ref<CutTheFoodTargetDecor>& decor : m_Decors)
        if (decor && !decor->IsFree() && decor->Object().LocalPosition().z > finishZ) decor->SetFree(forward);
    // Cleared before the call because the callback sets it again; the other way round, an answer
    // given inside the call would be overwritten.
    m_IsCanCut = false;
    slicer->Slice({.Normal = forward, .Point = i_WorldPosition}, i_CutId,
                  [target = Ref<CutTheFoodTarget>(*this)](const Engine::SliceResult& i_Result) {
                      if (target) target->slicedCallback(i_Result);
                  });
}

// The front piece is thrown after each successful slice. The back piece is the food that remains,
// so it is thrown only once the marks say that nothing is left to cut.
void CutTheFoodTarget::slicedCallback(const Engine::SliceResult& i_Result) {
    const Vec3 forward = Object().Forward();
    const CutData& data = m_CutData;
    if (i_Result.IsSliced && i_Result.Front) {
        if (auto* body = i_Result.Front->Get<Engine::RigidBody>())
            release(*body, forward, data.UpForce, data.ForwardForce, data.TorqueForce);
        if (!IsWork() && i_Result.Back)
            if (auto* body = i_Result.Back->Get<Engine::RigidBody>()) {
                // With an UpForce of 2 and the default share of 0.15, the rest gets an upward
                // impulse of 0.3.
                const float share = data.LastPiceForce;
                release(*body, forward, data.UpForce * share, data.ForwardForce * share, data.TorqueForce * share);
            }
    }
    // Set after a failed slice too, so that the next cut can try again.
    m_IsCanCut = true;
}

void CutTheFoodObjectSlicer::Slice(const Plane& i_Plane, int i_SliceId, Engine::SliceCallback i_Callback) {
    if (i_SliceId == _sliceId || IsSlicePending()) return;
    _lastSliceTime = Time::Now();
    _sliceId = i_SliceId;
    requestSlice(i_Plane, std::move(i_Callback));
}

Engine::SliceRequest CutTheFoodObjectSlicer::prepareSliceData(const Plane& i_WorldPlane,
                                                              Engine::SliceCallback i_Callback) {
    Engine::SliceRequest request{.Object = Object(), .WorldPlane = i_WorldPlane, .Callback = std::move(i_Callback)};
    for (Engine::Collider* collider : Object().GetAllInChildren<Engine::Collider>(eSearch::IncludeInactive))
        request.Colliders.emplace_back(*collider);
    return request;
}

} // namespace Cellblock
