/*
 * Moves and animates the window-washing tools: the soap gun, the squeegee and the hose with its
 * water. Callers set a target and start or stop the attack, and the per-frame updates then ease
 * the tool towards that target. The soap gun and squeegee share a base that glides in local space,
 * while the hose turns in world space and passes its target and attack calls on to the water. The
 * water strings its bones along the line to the target as far as its progress allows.
 */
#include "minigames/chores/cleanthewindow/WindowTools.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "minigame/world/SimpleShowHIdeObject.h"

#include <algorithm>

namespace Cellblock {

namespace {

constexpr float k_ShowTime = 0.25f; ///< seconds
constexpr float k_LookAhead = 10; ///< metres

} // namespace

SimpleShowHIdeObject* WindowToolBase::showHide() {
    // Found on first need and kept, so Show and Hide do not depend on OnCreate having run.
    if (!ShowHideObject) ShowHideObject = Object().GetInChildren<SimpleShowHIdeObject>(eSearch::IncludeInactive);
    return ShowHideObject.Get();
}

void WindowToolBase::Show(bool i_IsAnimation) {
    if (SimpleShowHIdeObject* showHide = this->showHide()) showHide->Show(i_IsAnimation);
}

void WindowToolBase::Hide(bool i_IsAnimation) {
    if (SimpleShowHIdeObject* showHide = this->showHide()) showHide->Hide(i_IsAnimation);
}

void WindowToolBase::OnCreate() {
    showHide();
    if (!m_Animator) m_Animator = Object().GetInChildren<Animator>(eSearch::IncludeInactive);
    // Without this the tool would glide towards the default target before the first MoveTo.
    m_TargetPosition = Object().LocalPosition();
}

void WindowToolBase::OnUpdate() {
    const Vec3 position = Object().LocalPosition();
    // Covers a share of the remaining distance each frame: power 8 over 0.02 s gives 0.16. The
    // clamp keeps a long frame from overshooting, as 0.2 s would give 1.6.
    Object().SetLocalPosition(position +
                              (m_TargetPosition - position) * std::clamp(m_MoveLerpPower * Time::Delta(), 0.f, 1.f));
}

void WindowToolBase::StartAttack() {
    if (m_Animator) m_Animator->SetBool(k_Attack, true);
}

void WindowToolBase::StopAttack() {
    if (m_Animator) m_Animator->SetBool(k_Attack, false);
}

void AddSoapGun::OnCreate() {
    WindowToolBase::OnCreate();
    if (!m_AttackParticles) m_AttackParticles = Object().GetInChildren<ParticleSystem>(eSearch::IncludeInactive);
}

void AddSoapGun::StartAttack() {
    WindowToolBase::StartAttack();
    if (m_AttackParticles) m_AttackParticles->Play();
}

void AddSoapGun::StopAttack() {
    WindowToolBase::StopAttack();
    if (m_AttackParticles) m_AttackParticles->Stop();
}

void RemoveSoapGun::MoveTo(Vec3 i_LocalPosition) {
    // Limits the target, not the tool, so it still glides up to the edge. With a border of 0.4, x
    // = 0.6 becomes 0.4. Borders must not be negative, since clamp needs its low bound at or below
    // the high one.
    m_TargetPosition = {std::clamp(i_LocalPosition.x, -m_Border.x, m_Border.x),
                        std::clamp(i_LocalPosition.y, -m_Border.y, m_Border.y), i_LocalPosition.z};
}

void CleanTheWindowWater::StartAttack() {
    if (m_AttackData.AttackParticles) m_AttackData.AttackParticles->Play();
    rampTo(1, m_AttackData.TimeToAttack);
}

void CleanTheWindowWater::StopAttack() {
    if (m_AttackData.AttackParticles) m_AttackData.AttackParticles->Stop();
    rampTo(0, m_AttackData.TimeToStopAttack);
}

void CleanTheWindowWater::rampTo(float i_Progress, float i_Seconds) {
    // Stops the previous ramp so that two tweens never write the progress at once; a quick release
    // then retracts from wherever the water had got to.
    m_AttackData.m_SetProgressAttackTween.Kill();
    m_AttackData.m_SetProgressAttackTween = Tweens::Field(*this, m_AttackData.AttackProgress, i_Progress, i_Seconds);
}

void CleanTheWindowWater::OnUpdate() {
    if (m_Renderer) {
        Material& material = m_Renderer->OwnMaterial();
        material.SetMainTextureOffset(material.MainTextureOffset() + m_Velocity * Time::Delta());
    }
    const Vec3 origin = Object().Position();
    // At progress 0 every bone gathers at the nozzle. With a target 4 m away and progress 0.5 the
    // water ends at 2 m, and the middle one of five bones sits at 1 m.
    const Vec3 end = origin + (m_AttackData.Target - origin) * std::clamp(m_AttackData.AttackProgress, 0.f, 1.f);
    const std::size_t count = m_Bones.size();
    for (std::size_t k = 0; k < count; ++k) {
        // A lone bone stays at the nozzle, which also avoids dividing by zero.
        const float share = count > 1 ? std::clamp(float(k) / float(count - 1), 0.f, 1.f) : 0.f;
        m_Bones[k]->SetPosition(origin + (end - origin) * share);
    }
}

void CleanTheWindowWashGun::OnCreate() {
    // A point straight ahead keeps the nozzle's initial direction until a target is set.
    m_TargetLook = Object().Position() + Object().Forward() * k_LookAhead;
}

void CleanTheWindowWashGun::OnUpdate() {
    const Vec3 direction = m_TargetLook - Object().Position();
    // A target on the nozzle itself gives no direction to look in, so the rotation is kept.
    if (glm::dot(direction, direction) < 1e-8f) return;
    Object().SetRotation(Lerp(Object().Rotation(), LookRotation(direction), m_LerpPower * Time::Delta()));
}

void CleanTheWindowWashGun::Show(bool i_IsAnimation) {
    // A hide still under way would otherwise switch the root off after it has been shown again.
    m_ShowHideTween.Kill();
    m_Root->SetActive(true);
    if (!i_IsAnimation) return m_Root->SetLocalScale(Vec3(1));
    m_ShowHideTween = Tweens::Scale(m_Root, 1, k_ShowTime).Ease(eEase::OutSine);
}

void CleanTheWindowWashGun::Hide(bool i_IsAnimation) {
    m_ShowHideTween.Kill();
    if (!i_IsAnimation) {
        m_Root->SetLocalScale(Vec3(0));
        return m_Root->SetActive(false);
    }
    // The root stays active until it has shrunk, or the animation would not be seen. The callback
    // holds the root itself and so needs nothing from the gun.
    m_ShowHideTween = Tweens::Scale(m_Root, 0, k_ShowTime).Ease(eEase::OutSine).OnComplete([root = m_Root] {
        root->SetActive(false);
    });
}

void CleanTheWindowWashGun::StartAttack() {
    if (m_Particles) m_Particles->Play();
    if (m_CleanTheWindowWater) m_CleanTheWindowWater->StartAttack();
}

void CleanTheWindowWashGun::StopAttack() {
    if (m_Particles) m_Particles->Stop();
    if (m_CleanTheWindowWater) m_CleanTheWindowWater->StopAttack();
}

void CleanTheWindowWashGun::SetTargetLook(Vec3 i_Target) {
    m_TargetLook = i_Target;
    // The water gets the new target at once, while the nozzle turns to it over the following
    // frames.
    if (m_CleanTheWindowWater) m_CleanTheWindowWater->SetTarget(i_Target);
}

} // namespace Cellblock
