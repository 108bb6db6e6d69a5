#pragma once

#include "minigames/yard/yardshop/YardShop.h"

namespace Cellblock {

/// The purchases that a green marker's mission asks of the stall, handed to it as the marker is made.
class ShopGreenMarkerSetData final : public Component {
public:
    MiniGameRoundData m_GreenMissionData;
    Ref<Cellblock::YardShop> m_YardShop;

protected:
    void OnCreate() override {
        if (m_YardShop) m_YardShop->SetGreenMissionData(m_GreenMissionData);
    }
};

} // namespace Cellblock
