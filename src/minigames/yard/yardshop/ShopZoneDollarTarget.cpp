/*
 * Slides a paid bill to the seller and flags the movement, so the shop can wait before it clears
 * the counter.
 */
#include "minigames/yard/yardshop/ShopZoneDollarTarget.h"

#include "minigames/yard/yardshop/ShopDollar.h"

namespace Cellblock {

void ShopZoneDollarTarget::AddDollar(ShopDollar& i_Dollar) {
    m_IsAnimation = true;
    const Ref<ShopDollar> dollar(i_Dollar);
    i_Dollar.MoveBySpeed(m_DollarTarget->Position(), m_Speed, [self = Ref(*this), dollar] {
        if (!self) return;
        // The previous bill stays until the new one covers it; a bill is never destroyed as its
        // own predecessor.
        if (self->m_CurrentDollar && self->m_CurrentDollar.Get() != dollar.Get())
            self->m_CurrentDollar->Object().Destroy();
        self->m_CurrentDollar = dollar;
        self->m_IsAnimation = false;
    });
}

void ShopZoneDollarTarget::Clear() {
    m_CurrentDollar = nullptr;
    m_IsAnimation = false;
}

} // namespace Cellblock
