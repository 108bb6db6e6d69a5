/*
 * Eases the bat over 0.2 seconds back to the parent recorded in OnStart.
 */
#include "minigames/yard/baseball/BaseballBat.h"

#include "minigame/world/NewParentAnimation.h"

namespace Cellblock {

void BaseballBat::MoveToDefaultPosition() {
    NewParentAnimation->SetNewParent(m_OldParent.Get(), 0.2f, 0, eEase::OutSine);
}

} // namespace Cellblock
