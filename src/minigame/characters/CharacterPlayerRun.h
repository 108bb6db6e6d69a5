#pragma once

#include "minigame/characters/CharacterPlayerBase.h"

namespace Engine {
class CapsuleMover;
} // namespace Engine

namespace Cellblock {

/// The player as a walker: while it walks, it moves its capsule and turns every frame as the joystick says.
class CharacterPlayerRun : public CharacterPlayerBase {
public:
    static constexpr float k_Gravity = -22; ///< metres a second of falling, while it moves
    static constexpr const char* k_IsRun = "IsRun";

    /// With the new joystick one of these two is also raised in every frame of a walk.
    Event<> OnStartWalk, OnStopWalk;

    Ref<CapsuleMover> m_CapsuleMover;
    float m_Velocity = -1; ///< metres a second; the configured speed unless above 0
    float m_RotationVelocity = -1; ///< degrees a second on scripted walks; the configured speed unless above 0
    bool m_IsWalk = false;
    Quat m_RotationTarget;

    CapsuleMover& CharacterController() const { return *m_CapsuleMover; }
    bool IsWalk() const { return m_IsWalk; }
    virtual float Velocity() const;
    void SetVelocity(float i_Velocity) { m_Velocity = i_Velocity; }
    float RotationVelocity() const;
    void SetRotationTarget(Quat i_Rotation) { m_RotationTarget = i_Rotation; }
    const char* WalkAnimationName() const { return m_IsRunLastAnimation ? k_IsRun : k_Walk; }

    virtual void SetIdle();
    virtual void SetWalk(bool i_IsRun = false);
    /// Stands still and forgets where it was turning to, ready for a scripted walk.
    void Clear();
    /// Switches the capsule after seconds of game time; at once unless they are above 0.
    void UpdateEnableCharacterController(float i_Delay, bool i_Value);

protected:
    void OnUpdate() override;

private:
    void runAhead();
    void followStick();
    void move(Vec3 i_Direction);

    bool m_IsRunLastAnimation = false;
};

/// The player of `TestMiniGame`.
class CharacterPlayerTest final : public CharacterPlayerRun {};

} // namespace Cellblock
