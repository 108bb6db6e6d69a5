/*
 * Collects what a carried bill is over as colliders enter and leave the trigger: a list of bill
 * stacks and at most one seller's zone. ShopSuitcase clears it at the start of a carry, moves it
 * along with the bill and reads both results when the bill is let go.
 */
#include "minigames/yard/yardshop/DragTrigger.h"

#include "engine/physics/Collider.h"
#include "minigames/yard/yardshop/ShopSuitcaseDollarPosition.h"
#include "minigames/yard/yardshop/ShopZoneDollarTarget.h"

#include <limits>

namespace Cellblock {

void DragTrigger::Clear() {
    ShopZoneDollarTarget = nullptr;
    m_DollarPosition.clear();
}

void DragTrigger::OnTriggerEnter(Collider& i_Other) {
    if (auto* stack = i_Other.Object().Get<ShopSuitcaseDollarPosition>()) {
        m_DollarPosition.emplace_back(*stack);
    } else if (auto* zone = i_Other.Object().Get<Cellblock::ShopZoneDollarTarget>()) {
        ShopZoneDollarTarget = *zone;
    }
}

// A stack that leaves is erased by identity, and the same sweep drops references that have gone
// null, so the list does not gather dead entries.
void DragTrigger::OnTriggerExit(Collider& i_Other) {
    if (auto* stack = i_Other.Object().Get<ShopSuitcaseDollarPosition>()) {
        std::erase_if(m_DollarPosition, [stack](const Ref<ShopSuitcaseDollarPosition>& i_Stack) {
            return !i_Stack || i_Stack.Get() == stack;
        });
    } else if (i_Other.Object().Get<Cellblock::ShopZoneDollarTarget>()) {
        ShopZoneDollarTarget = nullptr;
    }
}

ShopSuitcaseDollarPosition* DragTrigger::GetCloseShopPosition() const {
    ShopSuitcaseDollarPosition* closest = nullptr;
    // Squared distances order the same as real ones, so no root is needed: 0.3 m and 0.5 m compare
    // as 0.09 and 0.25. Starting at infinity lets the first live stack win.
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<ShopSuitcaseDollarPosition>& stack : m_DollarPosition) {
        if (!stack) continue;
        const Vec3 offset = stack->Object().Position() - Object().Position();
        if (const float squared = Dot(offset, offset); squared < best) {
            best = squared;
            closest = stack.Get();
        }
    }
    return closest;
}

} // namespace Cellblock
