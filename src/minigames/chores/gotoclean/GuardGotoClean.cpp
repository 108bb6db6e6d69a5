/*
 * Starts the guard's pointing clip and bubble, then hands control back to the caller when the
 * clip's own animation event arrives.
 */
#include "minigames/chores/gotoclean/GuardGotoClean.h"

#include "engine/animation/Animator.h"
#include "framework/util/EnumName.h"
#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {

void GuardGotoClean::StartPointingAnimation(Action i_OnComplePoining) {
    m_OnComplePoining = std::move(i_OnComplePoining);
    Animator().SetTrigger(EnumName(eAnimatorParameters::Pointing));
    if (m_Emoji) m_Emoji->Show(true);
}

// The base class sees the event first; names other than the finishing one stop there, leaving
// callback and bubble untouched.
void GuardGotoClean::AnimationEvent(const std::string& i_Name) {
    CharacterWithSkin::AnimationEvent(i_Name);
    if (i_Name != EnumName(eAnimatorEvents::PoiningFinished)) return;
    if (m_OnComplePoining) m_OnComplePoining();
    if (m_Emoji) m_Emoji->Hide(true);
}

void GuardGotoClean::OnStart() {
    CharacterWithSkin::OnStart();
    if (m_Emoji) m_Emoji->Hide(false);
}

} // namespace Cellblock
