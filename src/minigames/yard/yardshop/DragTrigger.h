#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class ShopSuitcaseDollarPosition;
class ShopZoneDollarTarget;

/// The sensor that goes with a carried bill and tells what it is over: the stacks, in order of entry, and the seller.
class DragTrigger final : public Component {
public:
    std::vector<Ref<ShopSuitcaseDollarPosition>> m_DollarPosition;
    Ref<Cellblock::ShopZoneDollarTarget> ShopZoneDollarTarget;

    void Clear();
    /// The stack nearest to the sensor among those it is over, the first entered winning a tie; null for none.
    ShopSuitcaseDollarPosition* GetCloseShopPosition() const;

protected:
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;
};

} // namespace Cellblock
