/*
 * Drives a dial whose material value runs backwards: progress 0.25 is written as 0.75, and reading
 * turns it back into 0.25. Both directions must keep the same inversion, or Progression would
 * disagree with SetProgression.
 */
#include "minigames/stealth/day5start/StealProgression.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Cellblock {

float StealProgression::Progression() const {
    return m_ProgressionRenderer ? 1 - m_ProgressionRenderer->OwnMaterial().GetFloat(k_Progression) : 0;
}

void StealProgression::SetProgression(float i_Progression) {
    if (m_ProgressionRenderer) m_ProgressionRenderer->OwnMaterial().SetFloat(k_Progression, 1 - i_Progression);
}

void StealProgression::StartCompletedAnimation() {
    if (m_Animator) m_Animator->SetTrigger("Completed");
}

} // namespace Cellblock
