/*
 * Shows the hidden group of guards, sends each active one along his path and opens the doors. The
 * loop doesn't wait for arrivals, so guards and doors all start in the same frame.
 */
#include "minigames/stealth/hackpc/HackFailAnimation.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/CharacterMoveController.h"

namespace Cellblock {

namespace {

constexpr std::string_view k_Angry = "Angry"; ///< the guard's bool, once he has arrived
constexpr std::string_view k_IsOpen = "IsOpen"; ///< the door's bool

} // namespace

void HackFailAnimation::StartFailAnimation() {
    // Comes first because Day05HackPC hides this object at the start, and guards beneath a hidden
    // object would be skipped as inactive.
    Object().SetActive(true);
    StartRoutine(failAnimation());
}

Routine HackFailAnimation::failAnimation() {
    co_await NextFrame{};
    co_await EndOfFrame{};
    for (const GuardData& guard : m_GuardDatas) {
        if (!guard.CharacterController || !guard.CharacterController->Object().IsActiveInHierarchy()) continue;
        // Held by the arrival callback, which runs after this loop has moved on.
        const Ref<CharacterController> character = guard.CharacterController;
        guard.CharacterMoveController->StartMove(
            guard.Path, true,
            [character] {
                if (character) character->Animator().SetBool(k_Angry, true);
            },
            true);
    }
    for (const Ref<Engine::Animator>& door : m_Doors)
        if (door) door->SetBool(k_IsOpen, true);
}

} // namespace Cellblock
