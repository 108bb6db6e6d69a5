#pragma once

#include "framework/collectables/EarnObjectUIAnimData.h"

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

namespace Cellblock {

class CoinUpdater;
class EarnCoinUI;
class FlightLedger;

/// The simpler sender: it flies a fixed number of coins, at most one a frame, and pays through `SetCoinsAmount`.
class CoinSender final : public Component {
public:
    Ref<Label> m_CoinText; ///< shows the amount; may be none
    Ref<RectTransform> m_CoinIcon; ///< where the coins start
    bool m_IsOverrideTarget = false;
    Ref<CoinUpdater> m_CoinsTarget;
    eCoinSenderType m_CoinSenderType = eCoinSenderType::Default;
    EarnObjectUIAnimData m_EarnObjectUIAnimData; ///< the style of the type `Override`
    bool m_IsDecreaseSendAmount = false; ///< the label counts down as coins leave

    /// Sets the amount to send, and shows it.
    void SetCoins(int i_CoinsAmount);
    /// Calls back once, when the whole amount has been credited: at once if there is no counter or no coin to fly.
    void SendCoins(Action i_CompleteCallback = {});
    /// The developer's try-out: sends with no callback.
    void SendCoinsTest() { SendCoins(); }

private:
    Routine emit(std::shared_ptr<FlightLedger> i_Flight, EarnObjectUIAnimData i_Style, Ref<RectTransform> i_Target);
    void show(int i_Amount);

    int m_CoinsValue = 0;
    Ref<EarnCoinUI> m_EarnCoinUIDummy; ///< the coin sent last
};

} // namespace Cellblock
