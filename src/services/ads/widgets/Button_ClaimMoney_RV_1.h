#pragma once

#include "services/ads/widgets/ExtendedButton_RV.h"

namespace Cellblock {

class CoinSender;
class CollectableSender;
class Rotator;
class Scaler;

/// Claims coins for a video. A needle sweeps over multipliers, and the one under it at the tap multiplies the claim.
class Button_ClaimMoney_RV_1 final : public Component {
public:
    int m_MoneyToReceive = 90;
    /// Degrees, descending. The segment between entries i and i + 1 multiplies by i + 2.
    std::vector<float> m_MultiplierAngles;
    Ref<ExtendedButton_RV> m_ClaimRV;
    Ref<CollectableSender> m_MultipliedCoinSender; ///< pays when the HUD uses collectables
    Ref<CoinSender> m_MultipliedCoinSenderLegacy; ///< pays otherwise
    Ref<SceneObject> m_RewardArrowTransform;
    Ref<Rotator> m_RewardArrowRotator;
    Ref<Scaler> m_CoinGroupScaler; ///< pops when the multiplier changes
    bool m_ResetEventsOnDisable = true;

    void Set(int i_CoinAmount, ExtendedButton_RV::ResultCallback i_RewardVideoCallResult, Action i_OnClaimSuccess,
             Action i_OnClaimFailed, Action i_OnClaimCompleted);
    void SetCoins(int i_Value);
    /// Adds to the callbacks it holds; any may be null. The last runs when the coins have landed.
    void SetEvents(ExtendedButton_RV::ResultCallback i_RewardVideoCallResult, Action i_OnClaimSuccess,
                   Action i_OnClaimFailed, Action i_OnClaimCompleted);
    void ResetEvents();

    int m_MoneyToReceivedRV() const { return m_MoneyToReceive * m_MoneyMultiplier; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    static constexpr int k_LowestMultiplier = 2;

    void pick(int i_Segment);
    void updateMultiplier();
    void showAmount();
    void answerCallback(eRewardVideoCallResult i_Result);
    void successCallback();
    void failCallback();
    void interactivityChangedCallback(bool i_IsInteractable);

    int m_MoneyMultiplier = k_LowestMultiplier;
    int m_LastMultiplierPick = 0;
    Quat m_LastPickedAngle;
    Event<eRewardVideoCallResult> m_OnRewardVideoCallback;
    Event<> m_OnClaimSuccess, m_OnClaimFailed, m_OnClaimCompleted;
};

} // namespace Cellblock
