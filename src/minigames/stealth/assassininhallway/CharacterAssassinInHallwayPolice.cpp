/*
 * Paces by picking a random point on the other side of x = 0 whenever the present destination is
 * near. The first leg starts once the skin is updated, and the scream at the mission's end stops
 * the pacing for good.
 */
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace Cellblock {
namespace {

constexpr float k_Arrived = 0.5f; ///< metres

} // namespace

void CharacterAssassinInHallwayPolice::SkinUpdated() {
    CharacterAssassinInHallwayBase::SkinUpdated();
    Animator().SetBool(EnumName(eParameter::IsPolice), true);
    if (m_IsCanMove) startLeg();
}

void CharacterAssassinInHallwayPolice::OnEnable() {
    CharacterAssassinInHallwayBase::OnEnable();
    m_Character->SetSkin(m_SkinName);
}

void CharacterAssassinInHallwayPolice::OnUpdate() {
    CharacterAssassinInHallwayBase::OnUpdate();
    if (m_IsCanMove && Distance(m_Agent->Destination(), Object().Position()) < k_Arrived) startLeg();
}

void CharacterAssassinInHallwayPolice::startScreamToPlayer(SceneObject& i_Player) {
    CharacterAssassinInHallwayBase::startScreamToPlayer(i_Player);
    // Cleared along with the stop, or the next update could start another leg. The base class goes
    // on turning him to the player.
    m_IsCanMove = false;
    m_Agent->Stop();
}

void CharacterAssassinInHallwayPolice::startLeg() {
    const bool isLeft = Object().Position().x < 0;
    std::vector<Vec3> across;
    // From x = -2, with points at x = -3, 1 and 4, he chooses between 1 and 4. A point at exactly
    // 0 counts as the right side.
    for (const Ref<SceneObject>& point : m_MovePoints)
        if ((point->Position().x < 0) != isLeft) across.push_back(point->Position());
    if (across.empty()) return;
    m_Agent->SetDestination(across[size_t(Random::Range(0, int(across.size())))]);
    Animator().SetBool(EnumName(eParameter::Walk), true);
}

} // namespace Cellblock
