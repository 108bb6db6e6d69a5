/*
 * Moves the rig in two ways that share one start-up path. A fixed pose tweens the root, rotator
 * and hand, while a follow tweens only the rotator and hand and lets UpdateFollor move the root on
 * each step. Both call beginFollowing first, which kills the old tweens and records where the rig
 * stands, and then startAnimation, which announces the pose and aims the camera. FollowData picks
 * whether the late update or the physics step drives the following.
 */
#include "minigame/cameras/CameraRoot.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameManagerBase.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraFOVSize.h"
#include "minigame/characters/CharacterPlayerBase.h"

namespace Cellblock {
namespace {

float followAxis(float i_Current, float i_Target, float i_MaxDelta, float i_Share) {
    constexpr float k_Inside = 0.00001f;
    if (std::abs(i_Current - i_Target) <= i_MaxDelta) return Lerp(i_Current, i_Target, i_Share);
    return i_Target > i_Current ? i_Target - i_MaxDelta + k_Inside : i_Target + i_MaxDelta - k_Inside;
}

/// Turns each Euler angle its own shortest way. The shortest arc between the two rotations would roll the horizon.
Tween aim(SceneObject& io_Rotator, Vec3 i_To, float i_Seconds) {
    // The start is rewritten as an angle within half a turn of the target. Going from 350 to 10,
    // the difference is -20, so the tween runs from -10 to 10 and not back through 340 degrees.
    const auto nearestToTarget = [&io_Rotator, i_To] {
        const Vec3 now = io_Rotator.LocalEuler();
        return i_To + Vec3(DeltaAngle(i_To.x, now.x), DeltaAngle(i_To.y, now.y), DeltaAngle(i_To.z, now.z));
    };
    const auto set = [&io_Rotator](Vec3 i_Euler) { io_Rotator.SetLocalEuler(i_Euler); };
    return Tweens::Value(io_Rotator, nearestToTarget, set, i_To, i_Seconds);
}

} // namespace

void CameraRoot::AnimationsTweensData::Clear() {
    Root.Kill();
    ClearRotatorAndHand();
}

void CameraRoot::AnimationsTweensData::ClearRotatorAndHand() {
    Rotator.Kill();
    Hand.Kill();
}

void CameraRoot::OnEnable() {
    Listen(GameManagerBase::OnGameReset, &CameraRoot::reset);
}
void CameraRoot::OnStart() {
    reset();
}

// Keeps the target type and any follow blend; only the tweens end, and following is switched on
// again if something had turned it off.
void CameraRoot::reset() {
    m_AnimationsTweens.Clear();
    m_FollowData.IsWork = true;
}

void CameraRoot::OnPhysicsStep() {
    if (m_FollowData.UpdateType == FollowData::eUpdateType::PhysicsStep) UpdateFollor(Time::Delta());
}

void CameraRoot::OnLateUpdate() {
    if (m_FollowData.UpdateType == FollowData::eUpdateType::LateUpdate) UpdateFollor(Time::Delta());
}

void CameraRoot::StartAnimation(const std::string& i_Name, Vec3 i_Position, Vec3 i_Rotation, Vec3 i_HandPosition,
                                float i_Time, float i_Delay, eEase i_Ease) {
    // With the type None the follow target is the rig's own position, so the follow steps, which
    // keep running, leave the rig where the tween puts it. This call must precede startAnimation,
    // as it would kill the new tweens.
    beginFollowing(eTargetType::None, -1);
    startAnimation(i_Name, i_Rotation, i_HandPosition, i_Time, i_Delay, i_Ease);
    if (i_Time <= 0) return Object().SetPosition(i_Position);
    m_AnimationsTweens.Root = Tweens::Move(Object(), i_Position, i_Time).Ease(i_Ease).Delay(i_Delay);
}

void CameraRoot::StartFollowToPlayer(const CameraAnimation& i_Pose, bool i_IsRemoveTime) {
    StartFollowToPlayer(i_Pose.Object().Name(), i_Pose.Rotation(), i_Pose.HandPosition(),
                        i_IsRemoveTime ? -1 : i_Pose.Time(), i_Pose.Delay(), i_Pose.Ease());
}

void CameraRoot::StartFollowToPlayer(const std::string& i_Name, Vec3 i_Rotation, Vec3 i_HandPosition, float i_Time,
                                     float i_Delay, eEase i_Ease) {
    beginFollowing(eTargetType::Player, i_Time);
    startAnimation(i_Name, i_Rotation, i_HandPosition, i_Time, i_Delay, i_Ease);
}

void CameraRoot::StartFollowToTransform(const CameraAnimation& i_Pose, Ref<SceneObject> i_Target, bool i_IsRemoveTime) {
    StartFollowToTransform(i_Pose.Object().Name(), i_Target, i_Pose.Rotation(), i_Pose.HandPosition(),
                           i_IsRemoveTime ? -1 : i_Pose.Time(), i_Pose.Delay(), i_Pose.Ease());
}

void CameraRoot::StartFollowToTransform(const std::string& i_Name, Ref<SceneObject> i_Target, Vec3 i_Rotation,
                                        Vec3 i_HandPosition, float i_Time, float i_Delay, eEase i_Ease) {
    beginFollowing(eTargetType::Transform, i_Time);
    m_FollowTransform = i_Target;
    startAnimation(i_Name, i_Rotation, i_HandPosition, i_Time, i_Delay, i_Ease);
}

void CameraRoot::beginFollowing(eTargetType i_TargetType, float i_Time) {
    // The blend clock starts again at 0 from the present position. A time of 0 or less counts as
    // already finished, so the follow target applies in full from the first step.
    m_AnimationToTarget = {.TimeToTarget = i_Time, .OriginalPosition = Object().Position()};
    m_AnimationsTweens.Clear();
    m_TargetType = i_TargetType;
}

void CameraRoot::startAnimation(const std::string& i_Name, Vec3 i_Rotation, Vec3 i_HandPosition, float i_Time,
                                float i_Delay, eEase i_Ease) {
    LastCameraAnimationName = i_Name;
    // Raised before the rotator and hand change, so a listener can still read the old aim from the
    // rig.
    OnStartAnimation.Raise(i_Name, *this, i_Rotation, i_HandPosition, i_Time, i_Delay, i_Ease);
    if (i_Time <= 0) {
        SetRotation(i_Rotation);
        SetHandPosition(i_HandPosition);
        return;
    }
    const float delay = std::max(0.f, i_Delay);
    m_AnimationsTweens.Rotator = aim(*m_Rotator, i_Rotation, i_Time).Ease(i_Ease).Delay(delay);
    m_AnimationsTweens.Hand = Tweens::MoveLocal(m_Hand, i_HandPosition, i_Time).Ease(i_Ease).Delay(delay);
}

void CameraRoot::SetTransformData(const std::optional<TransformData>& i_Data) {
    // Running tweens would overwrite the values set below. The root's tween is left alone, and
    // empty data keeps the aim and distance as they are at this moment.
    m_AnimationsTweens.ClearRotatorAndHand();
    if (i_Data) {
        SetRotation(i_Data->RotatorRotation);
        SetHandPosition(i_Data->HandPosition);
    }
    Object().SetLocalRotation({});
}

void CameraRoot::ResetBrain() {
    BrainMain->Object().SetLocalPosition({});
    BrainMain->Object().SetLocalRotation({});
    // The size check would skip an unchanged screen, so the field of view is applied by force.
    if (m_CameraFOVSize) m_CameraFOVSize->UpdateFOV();
}

// The player found is kept until it is gone or inactive, and then searched for again. Null means
// that there is no object to follow, and getTargetPosition falls back to the origin for Zero or to
// the rig's own position otherwise.
SceneObject* CameraRoot::followed() {
    if (m_TargetType == eTargetType::Transform) return m_FollowTransform;
    if (m_TargetType != eTargetType::Player) return nullptr;
    if (!m_CharacterPlayer || !m_CharacterPlayer->Object().IsActiveInHierarchy()) {
        m_CharacterPlayer = Scene::Find<CharacterPlayerBase>();
    }
    return m_CharacterPlayer ? &m_CharacterPlayer->Object() : nullptr;
}

Vec3 CameraRoot::getTargetPosition(float i_DeltaTime) {
    const SceneObject* object = followed();
    Vec3 target = m_TargetType == eTargetType::Zero ? Vec3(0) : (object ? *object : Object()).Position();
    // A share of 0.25 turns a followed x of 4 into 1. The rig's own position and the origin are
    // not scaled.
    if (object) target.x *= m_FollowData.ShareX;
    AnimationToTargetData& blend = m_AnimationToTarget;
    if (blend.TimeNow >= blend.TimeToTarget) return target;
    // Each call moves the blend on, so an extra call within a step shortens it. The target is read
    // anew every time, which lets the blend close in on a moving object: 0.5 s into 2 s gives a
    // quarter of the way from the old position to where the target is now.
    blend.TimeNow += i_DeltaTime;
    return Lerp(blend.OriginalPosition, target, blend.TimeNow / blend.TimeToTarget);
}

void CameraRoot::UpdateFollor(float i_DeltaTime) {
    if (!m_FollowData.IsWork) return;
    const FollowData& data = m_FollowData;
    const Vec3 target = getTargetPosition(i_DeltaTime), current = Object().Position();
    // The lag limits also apply during a blend, with the blended point as the target. Each axis is
    // limited by itself, so the rig can trail further on a diagonal than on one axis.
    Object().SetPosition({followAxis(current.x, target.x, data.MaxDeltaXZ, data.DampingXZ * i_DeltaTime),
                          followAxis(current.y, target.y, data.MaxDeltaY, data.DampingY * i_DeltaTime),
                          followAxis(current.z, target.z, data.MaxDeltaXZ, data.DampingXZ * i_DeltaTime)});
}

void CameraRoot::updatePositionToTarget(float i_DeltaTime) {
    Object().SetPosition(getTargetPosition(i_DeltaTime));
    // The second placement passes the same delta again, so a running blend advances twice: 0.02 s
    // here and 0.02 s in the next frame.
    StartRoutine(updatePositionNextFrame(i_DeltaTime));
}

Routine CameraRoot::updatePositionNextFrame(float i_DeltaTime) {
    co_await NextFrame{};
    Object().SetPosition(getTargetPosition(i_DeltaTime));
}

} // namespace Cellblock
