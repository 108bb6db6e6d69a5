/*
 * Moves the player's capsule and turns the figure in each frame between `SetWalk` and `SetIdle`,
 * in one of two ways that the input settings choose. With the old joystick the player goes
 * straight ahead while turning towards `m_RotationTarget`. With the new one the stick gives
 * direction and speed, and the target only decides the facing. Both end in `move`, which adds the
 * falling speed, so no falling is applied to a player who stands.
 */
#include "minigame/characters/CharacterPlayerRun.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"
#include "framework/config/GameConfig.h"
#include "framework/config/InputVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/services/InputManager.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

namespace {

constexpr float k_SlowestAnimation = 0.3f; ///< the animator's speed with the stick at rest

const SettingsData::MovementData& movement() {
    return GameConfig::Instance().Settings.Movement;
}

} // namespace

float CharacterPlayerRun::Velocity() const {
    return m_Velocity > 0 ? m_Velocity : movement().Velocity;
}

float CharacterPlayerRun::RotationVelocity() const {
    return m_RotationVelocity > 0 ? m_RotationVelocity : movement().RotationVelocity;
}

void CharacterPlayerRun::SetIdle() {
    Animator().SetSpeed(1);
    m_IsWalk = false;
    // Both gaits are cleared, because `WalkAnimationName` knows only the last one.
    Animator().SetBool(k_Walk, false);
    Animator().SetBool(k_IsRun, false);
    OnStopWalk.Raise();
}

void CharacterPlayerRun::SetWalk(bool i_IsRun) {
    Animator().SetSpeed(1);
    m_IsWalk = true;
    // Must be set before the next line, as `WalkAnimationName` reads it.
    m_IsRunLastAnimation = i_IsRun;
    Animator().SetBool(WalkAnimationName(), true);
    m_RotationTarget = Object().Rotation();
    OnStartWalk.Raise();
}

void CharacterPlayerRun::Clear() {
    Animator().SetSpeed(1);
    SetIdle();
    m_RotationTarget = Object().Rotation();
}

void CharacterPlayerRun::UpdateEnableCharacterController(float i_Delay, bool i_Value) {
    StartRoutine(CallAfter(i_Delay, [this, i_Value] { m_CapsuleMover->SetEnabled(i_Value); }));
}

void CharacterPlayerRun::OnUpdate() {
    CharacterPlayerBase::OnUpdate();
    if (!m_IsWalk) return;
    if (GameConfig::Instance().Input.IsOldJoystick())
        runAhead();
    else
        followStick();
}

void CharacterPlayerRun::runAhead() {
    Object().SetRotation(
        RotateTowards(Object().Rotation(), m_RotationTarget, movement().RotationVelocity * Time::Delta()));
    move(Object().Forward());
    Animator().SetSpeed(1);
}

void CharacterPlayerRun::followStick() {
    const Vec2 stick = InputManager::Instance().JoystickDirection();
    // A stick below the threshold pauses the walk without ending it: `m_IsWalk` stays true, so the
    // next push moves on without a new `SetWalk`.
    const bool isMoving = Length(stick) >= GameConfig::Instance().Input.NewJoystick.StandThreshold;
    Animator().SetBool(WalkAnimationName(), isMoving);
    (isMoving ? OnStartWalk : OnStopWalk).Raise();
    Object().SetRotation(Lerp(Object().Rotation(), m_RotationTarget, movement().RotationLerp));

    if (isMoving) {
        const SceneObject& camera = Camera::Main()->Object();
        // The camera's axes are flattened and normalized, so its tilt does not slow the player.
        // The stick's length scales the speed: (0, 0.5) goes forward at half of `Velocity()`.
        move(Normalized(WithY(camera.Forward(), 0)) * stick.y + Normalized(WithY(camera.Right(), 0)) * stick.x);
    }
    // A stick pushed halfway plays at 0.3 + 0.7 * 0.5 = 0.65.
    Animator().SetSpeed(Lerp(k_SlowestAnimation, 1, Length(stick)));
}

void CharacterPlayerRun::move(Vec3 i_Direction) {
    m_CapsuleMover->Move((i_Direction * Velocity() + k_Up * k_Gravity) * Time::Delta());
}

} // namespace Cellblock
