/*
 * Runs a moving multiplier over a coin amount and pays the product after a rewarded video.
 * OnUpdate turns the needle's angle into a segment, and pick() stores it and refreshes the amount.
 * When a video starts, answerCallback saves the needle's angle; successCallback puts it back,
 * works out the multiplier again and sends the coins. After a failed video the needle goes on or
 * is reset to the first segment's multiplier.
 */
#include "services/ads/widgets/Button_ClaimMoney_RV_1.h"

#include "framework/collectables/CoinSender.h"
#include "framework/collectables/CollectableSender.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/util/Bound.h"
#include "minigame/world/Rotator.h"
#include "minigame/world/Scaler.h"

namespace Cellblock {

void Button_ClaimMoney_RV_1::Set(int i_CoinAmount, ExtendedButton_RV::ResultCallback i_RewardVideoCallResult,
                                 Action i_OnClaimSuccess, Action i_OnClaimFailed, Action i_OnClaimCompleted) {
    SetCoins(i_CoinAmount);
    SetEvents(std::move(i_RewardVideoCallResult), std::move(i_OnClaimSuccess), std::move(i_OnClaimFailed),
              std::move(i_OnClaimCompleted));
}

void Button_ClaimMoney_RV_1::SetCoins(int i_Value) {
    m_MoneyToReceive = i_Value;
    showAmount();
}

void Button_ClaimMoney_RV_1::SetEvents(ExtendedButton_RV::ResultCallback i_RewardVideoCallResult,
                                       Action i_OnClaimSuccess, Action i_OnClaimFailed, Action i_OnClaimCompleted) {
    if (i_RewardVideoCallResult) m_OnRewardVideoCallback.Subscribe(std::move(i_RewardVideoCallResult));
    if (i_OnClaimSuccess) m_OnClaimSuccess.Subscribe(std::move(i_OnClaimSuccess));
    if (i_OnClaimFailed) m_OnClaimFailed.Subscribe(std::move(i_OnClaimFailed));
    if (i_OnClaimCompleted) m_OnClaimCompleted.Subscribe(std::move(i_OnClaimCompleted));
}

void Button_ClaimMoney_RV_1::ResetEvents() {
    m_OnRewardVideoCallback.Clear();
    m_OnClaimSuccess.Clear();
    m_OnClaimFailed.Clear();
    m_OnClaimCompleted.Clear();
}

void Button_ClaimMoney_RV_1::OnEnable() {
    const MenuVariablesEditor& menus = GameConfig::Instance().Menus;
    m_RewardArrowRotator->Duration = menus.RV_NeedleRotationDuration;
    m_RewardArrowRotator->Ease = menus.RV_NeedleRotationEase;

    const auto answered = [self = Ref(*this)](eRewardVideoCallResult i_Result) { self->answerCallback(i_Result); };
    const auto changed = [self = Ref(*this)](bool i_Value, eButtonInteractivityChangeReason) {
        self->interactivityChangedCallback(i_Value);
    };
    m_ClaimRV->Setup(answered, Bound(*this, &Button_ClaimMoney_RV_1::successCallback),
                     Bound(*this, &Button_ClaimMoney_RV_1::failCallback),
                     RewardVideoPlacementIDs::LevelCompleted_ClaimRV, changed);
    // Setup subscribes the change callback only after it has set the first state, so that state is
    // not announced and the needle has to be started here.
    if (m_ClaimRV->Interactable()) m_RewardArrowRotator->StartAnimation();
    pick(0);
}

void Button_ClaimMoney_RV_1::OnUpdate() {
    if (m_ClaimRV->Interactable() || !m_ClaimRV->DisableVisualOnClick) updateMultiplier();
}

void Button_ClaimMoney_RV_1::OnDisable() {
    if (m_ResetEventsOnDisable) ResetEvents();
}

void Button_ClaimMoney_RV_1::pick(int i_Segment) {
    m_LastMultiplierPick = i_Segment;
    m_MoneyMultiplier = i_Segment + k_LowestMultiplier;
    showAmount();
}

void Button_ClaimMoney_RV_1::updateMultiplier() {
    float angle = m_RewardArrowTransform->LocalEuler().z;
    // Brings the reading into the range -180 to 180, as the table can hold negative angles: 330
    // becomes -30.
    if (angle > 180) angle -= 360;
    for (int i = 0; i + 1 < std::ssize(m_MultiplierAngles); ++i) {
        // With angles 60, 20, -20, -60 a needle at -30 lies in segment 2, so 90 coins times 4 show
        // as 360. On a shared border the earlier segment wins, and outside the table the last pick
        // stays.
        if (angle < m_MultiplierAngles[i + 1] || angle > m_MultiplierAngles[i]) continue;
        if (i == m_LastMultiplierPick) return;
        pick(i);
        return m_CoinGroupScaler->StartAnimation();
    }
}

void Button_ClaimMoney_RV_1::showAmount() {
    // successCallback must choose the sender by the same switch, because it sends the amount that
    // was set here.
    if (GameConfig::Instance().HUD.IsUseCollectables)
        m_MultipliedCoinSender->Set(m_MoneyToReceivedRV());
    else
        m_MultipliedCoinSenderLegacy->SetCoins(m_MoneyToReceivedRV());
}

void Button_ClaimMoney_RV_1::answerCallback(eRewardVideoCallResult i_Result) {
    // The button calls this before it switches itself off, so the angle saved is that of the tap,
    // before a change of interactivity can move the needle.
    if (i_Result == eRewardVideoCallResult::Success) {
        m_RewardArrowRotator->PauseAnimation();
        m_LastPickedAngle = m_RewardArrowTransform->LocalRotation();
    }
    m_OnRewardVideoCallback.Raise(i_Result);
}

void Button_ClaimMoney_RV_1::successCallback() {
    m_RewardArrowRotator->PauseAnimation();
    // If availability changes during the video, interactivityChangedCallback can restart the
    // needle, so the saved angle decides the claim.
    m_RewardArrowTransform->SetLocalRotation(m_LastPickedAngle);
    updateMultiplier();

    // Holds its own copy of the listeners, since OnDisable may clear the member before the coins
    // land.
    const auto landed = [listeners = m_OnClaimCompleted] { listeners.Raise(); };
    if (GameConfig::Instance().HUD.IsUseCollectables)
        m_MultipliedCoinSender->Send(landed);
    else
        m_MultipliedCoinSenderLegacy->SendCoins(landed);
    m_OnClaimSuccess.Raise();
}

void Button_ClaimMoney_RV_1::failCallback() {
    // The button runs this before it looks for another video, so Interactable() still tells the
    // state from during the ad.
    if (m_ClaimRV->Interactable()) {
        m_RewardArrowRotator->ContinueAnimation();
    } else {
        pick(0);
        m_RewardArrowRotator->ResetValues();
    }
    m_OnClaimFailed.Raise();
}

void Button_ClaimMoney_RV_1::interactivityChangedCallback(bool i_IsInteractable) {
    if (i_IsInteractable)
        m_RewardArrowRotator->RestartAnimation();
    else
        m_RewardArrowRotator->PauseAnimation();
}

} // namespace Cellblock
