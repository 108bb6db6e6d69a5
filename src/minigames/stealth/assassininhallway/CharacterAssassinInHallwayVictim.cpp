/*
 * Dresses the victim when he is enabled and, when the knife lands, plays his death while the arrow
 * shrinks away.
 */
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictim.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConstants.h"

namespace Cellblock {
namespace {

constexpr float k_ArrowHideTime = 0.2f; ///< seconds

} // namespace

void CharacterAssassinInHallwayVictim::StartDieAnimation() {
    // Lets the death clip move the body itself; OnEnable switches this off again, so that he
    // otherwise stays where he is put.
    Animator().SetApplyRootMotion(true);
    Animator().SetTrigger(EnumName(GameConstants::eAnimatorCharacterAssasinInHallwayVictim::Die));
    Tweens::Scale(m_Arrow, 0, k_ArrowHideTime).Ease(eEase::OutSine);
}

void CharacterAssassinInHallwayVictim::OnEnable() {
    CharacterController::OnEnable();
    Animator().SetApplyRootMotion(false);
    m_Character->SetSkin(m_SkinName);
}

} // namespace Cellblock
