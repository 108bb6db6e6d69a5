/*
 * Receives letters from the pile, flies them in along a path in local space, and runs the
 * particles and animation that destroy them.
 */
#include "minigames/chores/sortletters/Shredder.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/chores/sortletters/Letter.h"
#include "minigames/chores/sortletters/LetterFlight.h"

namespace Cellblock {

void Shredder::AddLetter(Letter& io_Letter, float i_Velocity) {
    SceneObject& path = *m_LetterRemoveData.Path;
    // Comes before the flight, which reads the letter's local position. The points are local to
    // Path but are used in the new parent's space, so the two spaces must coincide for the letter
    // to follow the path as placed.
    io_Letter.Object().SetParent(m_LetterParent ? m_LetterParent.Get() : path.Parent());
    const LetterFlight flight = FlyThrough(io_Letter.Object(), path, i_Velocity, true);
    flight.Sequence.AppendCallback([letter = Ref<Letter>(io_Letter)] {
        // The letter may be gone by now if the game was rebuilt during its flight.
        if (letter) letter->HideTrails(true);
    });
}

void Shredder::Clear() {
    if (m_LetterParent) ExtensionMethodsV2::RemoveAllChild(*m_LetterParent);
}

void Shredder::StartDestroyPaperAnimation() {
    if (m_DestroyParticles) m_DestroyParticles->Play();
    if (m_Animator) m_Animator->SetBool(k_DestroyPapers, true);
}

void Shredder::StopDestroyPaperAnimation() {
    if (m_DestroyParticles) m_DestroyParticles->Stop();
    if (m_Animator) m_Animator->SetBool(k_DestroyPapers, false);
}

} // namespace Cellblock
