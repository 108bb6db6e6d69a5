/*
 * Moves the bar between the lifter's hands and the rack by giving it a new parent, with the same
 * time and easing both ways.
 */
#include "minigames/yard/gym/BarbellObject.h"

#include "minigame/world/NewParentAnimation.h"

namespace Cellblock {

namespace {

constexpr float k_MoveTime = 0.2f; ///< seconds

} // namespace

void BarbellObject::MoveToHands(SceneObject& i_Hands) {
    m_NewParentAnimation->SetNewParent(&i_Hands, k_MoveTime, 0, eEase::OutSine);
}

void BarbellObject::MoveDefault() {
    m_NewParentAnimation->SetNewParent(&Object(), k_MoveTime, 0, eEase::OutSine);
}

} // namespace Cellblock
