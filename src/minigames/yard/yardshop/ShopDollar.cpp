/*
 * Prints a bill's value and moves the bill for the stacks and the seller's zone.
 */
#include "minigames/yard/yardshop/ShopDollar.h"

#include "engine/ui/Label.h"
#include "minigame/world/GameObjectTweenMovement.h"

namespace Cellblock {

void ShopDollar::SetValue(int i_Value) {
    if (Text) Text->SetText(std::to_string(i_Value));
}

void ShopDollar::MoveBySpeed(Vec3 i_Target, float i_Speed, Action i_OnComplete) {
    // The movement component is looked up on the first move and kept for later ones.
    if (!m_GameObjectTweenMovement) m_GameObjectTweenMovement = Object().Require<GameObjectTweenMovement>();
    m_GameObjectTweenMovement->MoveBySpeed(i_Target, i_Speed, std::move(i_OnComplete));
}

} // namespace Cellblock
