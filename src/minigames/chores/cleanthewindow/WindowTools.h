#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

#include <vector>

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Cellblock {

class SimpleShowHIdeObject;

/// What the soap gun and the squeegee share: they glide after a target in the pane's frame, and sway while they work.
class WindowToolBase : public Component {
public:
    static constexpr std::string_view k_Attack = "Attack";

    Ref<SimpleShowHIdeObject> ShowHideObject; ///< the first one below the tool unless set
    Ref<Animator> m_Animator; ///< the first one below the tool unless set
    float m_MoveLerpPower = 8; ///< per second
    Vec3 m_TargetPosition; ///< local

    virtual void MoveTo(Vec3 i_LocalPosition) { m_TargetPosition = i_LocalPosition; }
    void Show(bool i_IsAnimation);
    void Hide(bool i_IsAnimation);
    virtual void StartAttack();
    virtual void StopAttack();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    SimpleShowHIdeObject* showHide();
};

/// Sprays soap.
class AddSoapGun final : public WindowToolBase {
public:
    Ref<ParticleSystem> m_AttackParticles; ///< the first one below the gun unless set

    void StartAttack() override;
    void StopAttack() override;

protected:
    void OnCreate() override;
};

/// Wipes the soap off, over a rectangle, and keeps within the pane.
class RemoveSoapGun final : public WindowToolBase {
public:
    Vec2 AttackSize; ///< the wiped rectangle, in pane units
    Vec2 m_Border; ///< the aim stays within this of the centre

    void MoveTo(Vec3 i_LocalPosition) override;
};

/// The hose's water, a chain of bones strung from the nozzle to as far towards the target as it has reached.
class CleanTheWindowWater final : public Component {
public:
    struct AttackData {
        Ref<ParticleSystem> AttackParticles; ///< the splash
        float TimeToAttack = 0.1f; ///< seconds
        float TimeToStopAttack = 0.1f; ///< seconds
        Vec3 Target; ///< world
        float AttackProgress = 0; ///< how far the water reaches, 0 to 1
        Tween m_SetProgressAttackTween;
    };

    std::vector<Ref<SceneObject>> m_Bones; ///< nozzle first
    Ref<Renderer> m_Renderer;
    Vec2 m_Velocity; ///< texture units a second
    AttackData m_AttackData;

    void StartAttack();
    void StopAttack();
    void SetTarget(Vec3 i_Target) { m_AttackData.Target = i_Target; }

protected:
    void OnUpdate() override;

private:
    void rampTo(float i_Progress, float i_Seconds);
};

/// The hose's nozzle, which turns to where it sprays.
class CleanTheWindowWashGun final : public Component {
public:
    Ref<ParticleSystem> m_Particles; ///< the spray
    Ref<SceneObject> m_Root; ///< its look
    float m_LerpPower = 8; ///< per second
    Ref<CleanTheWindowWater> m_CleanTheWindowWater;
    Vec3 m_TargetLook; ///< world
    Tween m_ShowHideTween;

    void Show(bool i_IsAnimation);
    void Hide(bool i_IsAnimation);
    void StartAttack();
    void StopAttack();
    void SetTargetLook(Vec3 i_Target);

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Cellblock
