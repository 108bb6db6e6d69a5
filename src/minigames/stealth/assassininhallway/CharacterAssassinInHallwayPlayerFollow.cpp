/*
 * Walks to a fixed offset from the followed object, measured once at the start and added to that
 * object's position in every late update.
 */
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPlayerFollow.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "framework/config/GameConstants.h"
#include "minigame/characters/CharacterWithSkin.h"

namespace Cellblock {
namespace {

constexpr float k_SlowestWalk = 0.1f; ///< metres a second

} // namespace

void CharacterAssassinInHallwayPlayerFollow::OnEnable() {
    CharacterController::OnEnable();
    WearOneOf(*m_Character, m_SkinNames);
}

void CharacterAssassinInHallwayPlayerFollow::OnStart() {
    // The offset is in world axes and does not turn with the leader: a place at z = 3 behind a
    // leader at z = 5 stays 2 m lower in z.
    m_DeltaFollow = (m_PlaceFollowTarget ? *m_PlaceFollowTarget : Object()).Position() - m_Follow->Position();
}

void CharacterAssassinInHallwayPlayerFollow::OnLateUpdate() {
    const Vec3 place = m_Follow->Position() + m_DeltaFollow;
    const Vec3 gap = place - Object().Position();
    // Both sides are squared, which spares a square root.
    if (Dot(gap, gap) > MinDistanceFollowSqr()) m_Agent->SetDestination(place);
    Animator().SetBool(EnumName(GameConstants::eAnimatorCharacterAssasinInHallway::Walk),
                       Length(m_Agent->Velocity()) > k_SlowestWalk);
}

} // namespace Cellblock
