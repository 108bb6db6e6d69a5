#pragma once

#include "framework/Game.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

/// One button of the bid row: it pays the bid out of the player's coins, or, for a player who cannot afford it, for a
/// video.
class BidButtonRoot final : public Component {
public:
    struct GraphicsVariantData {
        std::string BG, BidBG, IconRV; ///< sprite names
    };
    struct GraphicsData {
        Ref<Engine::Image> BG, BidBG, IconRV;
        std::vector<GraphicsVariantData> m_GraphicsVariantDatas; ///< taken in turn along the row
    };

    /// The bid.
    Event<int> OnComplete;

    Ref<Engine::Button> m_Simple; ///< pays with coins
    Ref<Engine::Button> m_RV; ///< bids for a video
    Ref<Engine::Label> m_BidText;
    GraphicsData m_GraphicsData;
    int m_Bid = 0; ///< coins

    /// Shows the bid, and which button the coins allow now.
    void Init(int i_Bid, int i_Index);
    /// Once the row has taken a bid, its buttons take no more.
    void SetWorks(bool i_Works) { m_IsWorks = i_Works; }

protected:
    void OnEnable() override;

private:
    void simpleCallback();
    void rvCallback();

    bool m_IsWorks = true;
};

} // namespace Cellblock
