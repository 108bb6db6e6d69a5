/*
 * Carries a won mission's ending along a chain of callbacks. A claim button starts the coin
 * animation, its end fills the prize's bar, and the bar's end offers either a tap to go on or the
 * full prize for a video, until `loadNextLevel` ends the chain. `Open` raises a flag for each
 * stage and an accepted press lowers it, since buttons can be hit again while an animation or a
 * video runs. `Preferences` is held from the start of the coin animation until the new progress is
 * recorded.
 */
#include "ui/screens/Screen_MiniGameCompleted.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/core/AdvanceToNextLevel.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/PrizeProgression.h"
#include "ui/screens/RewardFlow.h"

namespace Cellblock {

void Screen_MiniGameCompleted::OnEnable() {
    MenuScreenBaseV2::OnEnable();
    Listen(m_ClaimMoneyData.ClaimMoneySimple.Button->OnClick, &Screen_MiniGameCompleted::claimMoneySimpleDownCallback);
    Listen(m_ClaimMoneyData.ClaimMoneyRV.Button->OnClick, &Screen_MiniGameCompleted::claimMoneyRVDownCallback);
    Listen(m_TapToContinue->OnClick, &Screen_MiniGameCompleted::tapToContinueDown);
    Listen(m_ClaimItemRV->OnClick, &Screen_MiniGameCompleted::claimItemRVDown);
    Listen(m_LooseItem->OnClick, &Screen_MiniGameCompleted::looseItemDown);
}

// A reset may cut the coin animation off before `coinsArrivedCallback` can end the hold that
// `startClaim` took, so it is ended here too.
void Screen_MiniGameCompleted::gameResetCallback() {
    MenuScreenBaseV2::gameResetCallback();
    Preferences::Release();
}

// The later stages switch these objects on and off without undoing it, so each opening sets the
// whole arrangement anew.
void Screen_MiniGameCompleted::Open() {
    const ClaimMoneyRVData& video = m_ClaimMoneyData.ClaimMoneyRV;
    const ClaimMoneySimpleData& plain = m_ClaimMoneyData.ClaimMoneySimple;
    m_ClaimMoneyData.MoneyIcon->Object().SetActive(true);
    m_ClaimMoneyData.Root->Object().SetActive(true);
    video.Root->SetActive(true);
    plain.Root->SetActive(false);
    video.ClaimPanel->SetFormatText(CoinsAmountRV());
    video.CollectRVMultText->SetFormatText(CoinsRVMult());
    plain.ClaimPanel->SetFormatText(CoinsAmountSimple());

    m_PrizeProgression->RewardName().Object().SetActive(true);
    m_PrizeProgression->ProgressionRoot().SetActive(true);
    m_PrizeProgression->Object().SetActive(false);
    for (const Ref<Button>& button : {m_TapToContinue, m_ClaimItemRV, m_LooseItem}) button->Object().SetActive(false);
    if (m_ClaimedMark) m_ClaimedMark->SetActive(false);

    m_ClaimMoneyWorks = m_TapToContinueWorks = m_ClaimItemWorks = true;
    m_GlowData.Image->SetColor(m_GlowData.Money);
    MenuScreenBaseV2::Open();
    // The wait counts from this call, so the opening delay is added: 2 seconds with a delay of 0.5
    // shows the plain claim after 2.5.
    showLater(*plain.Root, TimeToShowNoThanks() + m_DelayToOpen);
}

void Screen_MiniGameCompleted::claimMoneySimpleDownCallback() {
    if (m_ClaimMoneyWorks) startClaim(CoinsAmountSimple(), *m_ClaimMoneyData.ClaimMoneySimple.ClaimPanel);
}

void Screen_MiniGameCompleted::claimMoneyRVDownCallback() {
    // Lowering the flag before the video starts shuts out the plain claim as well. The last
    // callback raises it again, so that a video without a reward leaves both offers open.
    if (!std::exchange(m_ClaimMoneyWorks, false)) return;
    const Ref self(*this);
    AdsManager::Instance().ShowRewardVideo(
        GameConstants::eRVPlacement::LevelCompleted_ClaimRV,
        [self] { self->startClaim(CoinsAmountRV(), *self->m_ClaimMoneyData.ClaimMoneyRV.ClaimPanel); },
        [self] { self->m_ClaimMoneyWorks = true; });
}

// The coins, the prize's share and the next level to resume at are stored together once the coins have arrived, so
// that a relaunch neither pays the mission twice nor loses what it paid.
void Screen_MiniGameCompleted::startClaim(int i_CoinCount, ClaimPanel& i_ClaimPanel) {
    Preferences::Hold();
    // The plain claim relies on this, as its handler only reads the flag; the video's handler has
    // lowered it already.
    m_ClaimMoneyWorks = false;
    i_ClaimPanel.StartClaimAnimation(i_CoinCount, Bound(*this, &Screen_MiniGameCompleted::coinsArrivedCallback));
}

void Screen_MiniGameCompleted::coinsArrivedCallback() {
    // Kept in a member because `reward()` finds the prize by its `ItemType`, here and in the later
    // callbacks, so it must be set before the first such call.
    m_MissionCompleteItemData = GameConfig::Instance().Levels.GetCurrentMissionCompleteItem();
    const auto& item = m_MissionCompleteItemData;
    if (!item.IsWork || reward().Claimed()) return loadNextLevel();

    Tweens::Colorize(*m_GlowData.Image, m_GlowData.Progression, 0.35f).Ease(eEase::Linear);
    m_ClaimMoneyData.Root->StartHideAnimationAndDisable();
    m_ClaimMoneyData.MoneyIcon->StartHideAnimationAndDisable();
    m_PrizeProgression->Object().SetActive(true);

    const float start = reward().Progression();
    // The mission that completes a prize fills the bar to exactly 1, whatever the shares add up
    // to. Otherwise a start of 0.25 and a share of 0.25 give 0.5.
    const float finish = item.IsCompleted ? 1 : start + item.AddProgression;
    // Recorded before the bar moves, and before `Release`, so that the progress and the level to
    // resume at fall under the same hold as the coins.
    reward().SetProgression(finish);
    StorageManager::Instance().ResumeAtNextLevel();
    Preferences::Release();
    m_PrizeProgression->StartProgression(item.ItemType, start, finish,
                                         Bound(*this, &Screen_MiniGameCompleted::barFinishedCallback));
}

void Screen_MiniGameCompleted::barFinishedCallback() {
    if (!reward().ProgressionCompleted()) return m_TapToContinue->Object().SetActive(true);
    m_PrizeProgression->RewardName().Object().SetActive(false);
    m_PrizeProgression->ProgressionRoot().SetActive(false);
    m_ClaimItemRV->Object().SetActive(true);
    showLater(m_LooseItem->Object(), TimeToShowNoThanks());
}

void Screen_MiniGameCompleted::tapToContinueDown() {
    if (std::exchange(m_TapToContinueWorks, false)) loadNextLevel();
}

void Screen_MiniGameCompleted::claimItemRVDown() {
    // Without a loaded video the press changes nothing, and the player can try again or decline.
    if (!m_ClaimItemWorks || !AdsManager::Instance().IsRewardVideoLoaded()) return;
    m_ClaimItemWorks = false;
    // The buttons go while the video plays, so that its end uncovers the prize rather than the offer just taken.
    m_LateButton.Stop();
    // The decline may still have been waiting to appear; with its routine stopped it cannot come
    // up over the claimed prize.
    m_ClaimItemRV->Object().SetActive(false);
    m_LooseItem->Object().SetActive(false);
    const Ref self(*this);
    AdsManager::Instance().ShowRewardVideo(GameConstants::eRVPlacement::LevelCompleted_ClaimPrizeRV,
                                           Bound(*this, &Screen_MiniGameCompleted::itemClaimedCallback),
                                           Bound(*this, &Screen_MiniGameCompleted::itemNotClaimedCallback));
}

// Shows the decline at once, even if its wait had not run out, because `claimItemRVDown` stopped
// the routine that would have shown it.
void Screen_MiniGameCompleted::itemNotClaimedCallback() {
    m_ClaimItemWorks = true;
    m_ClaimItemRV->Object().SetActive(true);
    m_LooseItem->Object().SetActive(true);
}

// The prize is shown as the player's own before the next mission comes, so that the end of the video reveals what it
// paid for rather than a screen that is already on its way out.
void Screen_MiniGameCompleted::itemClaimedCallback() {
    reward().SetClaimed(true);
    m_PrizeProgression->RewardName().Object().SetActive(true);
    if (m_ClaimedMark) m_ClaimedMark->SetActive(true);
    StartRoutine(showClaimedPrize());
}

Routine Screen_MiniGameCompleted::showClaimedPrize() {
    // `m_ClaimItemWorks` stays false during this wait, so neither prize button can advance the
    // level a second time.
    co_await Seconds{m_TimeToSeeClaimedPrize};
    loadNextLevel();
}

// Shares its flag with the video offer, so that taking one shuts out the other.
void Screen_MiniGameCompleted::looseItemDown() {
    if (std::exchange(m_ClaimItemWorks, false)) loadNextLevel();
}

// When there is no bar to fill, the hold from `startClaim` is still on, and the level change joins
// the coins under it. On the other ways here `coinsArrivedCallback` has released it already.
void Screen_MiniGameCompleted::loadNextLevel() {
    AdvanceToNextLevel(!GameConfig::Instance().Levels.IsLastMiniGameInDay());
    Preferences::Release();
}

// One handle serves both the plain claim and the decline, so a new wait cancels the one before it.
void Screen_MiniGameCompleted::showLater(SceneObject& i_Object, float i_Seconds) {
    m_LateButton.Stop();
    m_LateButton = StartRoutine(ActivateAfter(i_Object, i_Seconds));
}

const DayRewardsData::DayRewardData& Screen_MiniGameCompleted::reward() const {
    return GameConfig::Instance().Settings.DayRewards.GetDayRewardData(m_MissionCompleteItemData.ItemType);
}

} // namespace Cellblock
