/*
 * Turns the nozzle towards a stored rotation each frame and, during an attack, lays the jet's
 * points along a line from the mouth to the aim. StartAttack stops the points' automatic following
 * so that it doesn't compete with these positions, and StopAttack turns it on again.
 */
#include "minigames/chores/changeclothes/GunChangeCloth.h"

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigame/world/FollowObject.h"

namespace Cellblock {
namespace {

constexpr float k_HideTime = 0.2f; ///< seconds
constexpr float k_AimReach = 9999; ///< metres
constexpr float k_ReachIntoThinAir = 10; ///< metres

} // namespace

void GunChangeCloth::SetTarget(Vec3 i_Position) {
    m_TargetRotation = LookRotation(i_Position - Object().Position());
}

void GunChangeCloth::StartAttack() {
    m_IsAttack = true;
    for (const Ref<FollowObject>& point : m_Rays) point->SetAutoFollow(false);
}

void GunChangeCloth::StopAttack() {
    m_IsAttack = false;
    // Drops what is left of the turn, so the nozzle stays as it points now.
    m_TargetRotation = m_Root->Rotation();
    for (const Ref<FollowObject>& point : m_Rays) point->SetAutoFollow(true);
}

void GunChangeCloth::Hide() {
    Tweens::Scale(Object(), 0, k_HideTime).Ease(eEase::OutSine).OnComplete([this] { Object().SetActive(false); });
}

void GunChangeCloth::OnUpdate() {
    // At a power of 15 and a frame of 0.02 seconds, this covers 0.3 of the remaining turn.
    m_Root->SetRotation(Lerp(m_Root->Rotation(), m_TargetRotation, m_TargetLerpPower * Time::Delta()));
    if (!m_IsAttack) return;

    const Vec3 mouth = m_CreatePosition->Position(), aim = aimPoint();
    const std::size_t count = m_Rays.size();
    // Five points get the shares 0, 0.25, 0.5, 0.75 and 1. A single one goes to the aim, as the
    // division would be by zero.
    for (std::size_t i = 0; i < count; ++i)
        m_Rays[i]->Object().SetPosition(count > 1 ? Lerp(mouth, aim, float(i) / float(count - 1)) : aim);
}

Vec3 GunChangeCloth::aimPoint() const {
    const Vec2 point = Input::PointerPosition() + Vec2(0, m_OffsetAttack * float(Display::Width()));
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(point), k_AimReach, k_AimMask);
    return hit ? hit->Point : Object().Position() + Object().Forward() * k_ReachIntoThinAir;
}

} // namespace Cellblock
