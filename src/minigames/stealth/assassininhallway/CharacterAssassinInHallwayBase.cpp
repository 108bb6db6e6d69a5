/*
 * Handles both outcomes of the mission with one listener, which stores the player and starts a
 * delayed scream. From then on each update turns the character a little further towards the
 * player.
 */
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayBase.h"

#include "engine/animation/Animator.h"
#include "minigame/core/Waits.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"

namespace Cellblock {
namespace {

constexpr float k_SoonestScream = 0.2f, k_LatestScream = 2; ///< seconds
constexpr float k_TurnRate = 3.35f; ///< per second

} // namespace

void CharacterAssassinInHallwayBase::StartGetHitAnimation() {
    Animator().SetTrigger(EnumName(eParameter::GetHit));
}

void CharacterAssassinInHallwayBase::OnEnable() {
    CharacterController::OnEnable();
    const auto witness = [this](MiniGameAssassinInHallway&, CharacterPlayerAssassinInHallway& i_Player) {
        startScreamToPlayer(i_Player.Object());
    };
    Listen(MiniGameAssassinInHallway::OnPlayerWin, witness);
    Listen(MiniGameAssassinInHallway::OnPlayerFail, witness);
}

void CharacterAssassinInHallwayBase::OnUpdate() {
    // Null until the mission is decided, so he does not turn before that.
    if (!m_PlayerFail) return;
    // Dropping the height difference keeps him upright when the player is higher or lower.
    const Quat facing = LookRotation(WithY(m_PlayerFail->Position() - Object().Position(), 0));
    // Covers a share of the remaining turn: 0.02 s gives 0.067, so the turn slows as he comes to
    // face the player.
    Object().SetRotation(Lerp(Object().Rotation(), facing, Time::Delta() * k_TurnRate));
}

void CharacterAssassinInHallwayBase::startScreamToPlayer(SceneObject& i_Player) {
    m_PlayerFail = i_Player;
    StartRoutine(CallAfter(Random::Range(k_SoonestScream, k_LatestScream),
                           [this] { Animator().SetTrigger(EnumName(eParameter::Scream)); }));
}

} // namespace Cellblock
