/*
 * Runs the end of a day in one of two modes, chosen in `Open`: progress on a prize, or coins. In
 * both, the player stops the meter, which reveals the video button and, later, the decline button.
 * A watched video pays the bonus and then loads the next day; declining loads it at once.
 * `m_InputWorks` lets only one of those two go ahead, and a failed video raises it again. The
 * prize's ordinary share is stored on opening, so the bonus is worked out on top of it.
 */
#include "ui/screens/Screen_DayCompleted.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/core/AdvanceToNextLevel.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/BonusMeter.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/MoneyReward.h"
#include "ui/screens/PrizeProgression.h"
#include "ui/screens/RewardFlow.h"

#include <array>

namespace Cellblock {

namespace {

const MenuVariablesEditor::DayCompletedData& wheels() {
    return GameConfig::Instance().Menus.DayCompleted;
}

template <class Wheel>
void startMeter(BonusMeter& i_Meter, const Wheel& i_Wheel, std::array<const char*, 5> i_Patterns) {
    // Bonus i pairs with pattern i and with the meter's index i, so the order must match what
    // `GetReward` expects of `RewardIndex`. A bonus of 10 under "+{0}%" reads "+10%".
    const std::array bonuses{i_Wheel.Reward1, i_Wheel.Reward2, i_Wheel.Reward3, i_Wheel.Reward4, i_Wheel.Reward5};
    for (int i = 0; i < std::ssize(bonuses); ++i) i_Meter.SetBonusText(Format(i_Patterns[i], bonuses[i]), i);
    i_Meter.StartLoop(i_Wheel.TimeMove, i_Wheel.EaseMove);
}

} // namespace

void Screen_DayCompleted::MoneyRewardData::setShown(bool i_IsShown) const {
    BonusMeter->Object().SetActive(i_IsShown);
    MoneyReward->Object().SetActive(i_IsShown);
    ClaimPanel->Object().SetActive(i_IsShown);
}

void Screen_DayCompleted::ItemRewardData::setShown(bool i_IsShown) const {
    BonusMeter->Object().SetActive(i_IsShown);
    PrizeItemRoot->SetActive(i_IsShown);
    PrizeProgression->Object().SetActive(i_IsShown);
    PrizeProgressionBack->Object().SetActive(i_IsShown);
}

void Screen_DayCompleted::OnEnable() {
    MenuScreenBaseV2::OnEnable();
    Listen(m_TapToBonusButton->OnClick, &Screen_DayCompleted::downStopMeter);
    Listen(m_RVButton->OnClick, &Screen_DayCompleted::downClaimRV);
    Listen(m_LooseItButton->OnClick, &Screen_DayCompleted::downLooseIt);
}

void Screen_DayCompleted::gameResetCallback() {
    MenuScreenBaseV2::gameResetCallback();
    // Lifts a hold that a claim cut short by the reset would leave behind.
    Preferences::Release();
}

void Screen_DayCompleted::Open() {
    m_InputWorks = true;
    // A routine from the last opening could otherwise reveal the decline button before the meter
    // is stopped.
    m_LateButton.Stop();
    m_RVButton->Object().SetActive(false);
    m_LooseItButton->Object().SetActive(false);
    m_TapToBonusButton->Object().SetActive(true);
    m_MoneyRewardData.HideAll();
    m_ItemRewardData.HideAll();

    const LevelsVariablesEditor& levels = GameConfig::Instance().Levels;
    m_MissionCompleteItem = levels.GetCurrentMissionCompleteItem();
    // Both conditions are needed: from day 6 on the offer is coins, even if the mission carries a
    // prize item.
    m_IsItemReward = m_MissionCompleteItem.IsWork && levels.Day() <= k_LastPrizeDay;
    if (m_IsItemReward)
        offerItem();
    else
        offerMoney();
    MenuScreenBaseV2::Open();
}

void Screen_DayCompleted::offerItem() {
    m_ItemRewardData.ShowAll();
    startMeter(*m_ItemRewardData.BonusMeter, wheels().RewardItem, {"+{0}%", "+{0}%", "+{0}%", "+{0}%", "+{0}%"});
    const float start = CurrentReward().Progression();
    // With 0.2 stored and a share of 0.3, both pictures run from 0.2 to 0.5, and 0.5 is then
    // stored. The bonus later starts from that 0.5.
    const float finish = start + m_MissionCompleteItem.AddProgression;
    m_ItemRewardData.PrizeProgression->StartProgression(m_MissionCompleteItem.ItemType, start, finish);
    m_ItemRewardData.PrizeProgressionBack->StartProgression(m_MissionCompleteItem.ItemType, start, finish);
    // With the next day to resume at, so that a relaunch does not pay the share again.
    CurrentReward().SetProgression(finish);
    StorageManager::Instance().ResumeAtNextLevel();
}

void Screen_DayCompleted::offerMoney() {
    m_MoneyRewardData.ShowAll();
    startMeter(*m_MoneyRewardData.BonusMeter, wheels().RewardMoney, {"x{0}", "x{0}", "+{0}%", "x{0}", "x{0}"});
}

void Screen_DayCompleted::downStopMeter() {
    // The button's own active state marks a meter not yet stopped. A second pass would apply the
    // money bonus to an amount that already has it.
    if (!m_TapToBonusButton->Object().IsActiveSelf()) return;
    m_TapToBonusButton->Object().SetActive(false);
    m_RVButton->Object().SetActive(true);
    m_LateButton = StartRoutine(ActivateAfter(m_LooseItButton->Object(), TimeToShowNoThanks()));

    if (m_IsItemReward) {
        m_ItemRewardData.BonusMeter->StopLoop();
        // Only the back picture moves to the bonus value, as a preview. Nothing is stored until
        // the video has been watched.
        m_ItemRewardData.PrizeProgressionBack->StartProgression(m_MissionCompleteItem.ItemType,
                                                                CurrentReward().Progression(), progressWithBonus());
    } else {
        BonusMeter& meter = *m_MoneyRewardData.BonusMeter;
        MoneyReward& money = *m_MoneyRewardData.MoneyReward;
        meter.StopLoop();
        // `CoinAmount` is the bonus amount from here on, and that is what the claim pays.
        money.StartAddCoinAnimation(wheels().RewardMoney.GetReward(meter.RewardIndex(), money.CoinAmount()));
    }
}

void Screen_DayCompleted::downClaimRV() {
    if (!m_InputWorks || !AdsManager::Instance().IsRewardVideoLoaded()) return;
    // Cleared before the request, so that a failure reported within the call can still raise it
    // again.
    m_InputWorks = false;
    const Ref self(*this);
    AdsManager::Instance().ShowRewardVideo(GameConstants::eRVPlacement::LevelCompleted_ClaimPrizeRV,
                                           Bound(*this, &Screen_DayCompleted::videoWatchedCallback),
                                           [self] { self->m_InputWorks = true; });
}

void Screen_DayCompleted::videoWatchedCallback() {
    // If the decline button is still waiting to appear, it would come back after being hidden
    // below.
    m_LateButton.Stop();
    m_RVButton->Object().SetActive(false);
    m_LooseItButton->Object().SetActive(false);

    const Ref self(*this);
    if (m_IsItemReward) {
        m_ItemRewardData.BonusMeter->StopLoop();
        m_ItemRewardData.PrizeProgression->StartProgression(m_MissionCompleteItem.ItemType,
                                                            CurrentReward().Progression(), progressWithBonus(),
                                                            Bound(*this, &Screen_DayCompleted::itemBonusShownCallback));
    } else {
        // The coins land with the next day to resume at, all of them or none.
        Preferences::Hold();
        m_MoneyRewardData.ClaimPanel->StartClaimAnimation(m_MoneyRewardData.MoneyReward->CoinAmount(), [self] {
            // Has to precede the release, so that the new resume point is written under the same
            // hold as the coins.
            StorageManager::Instance().ResumeAtNextLevel();
            Preferences::Release();
            self->loadNextLevel(self->m_DelayToLoadNextLevelAfterRV);
        });
    }
}

void Screen_DayCompleted::itemBonusShownCallback() {
    // Stored before the check below, which has to see the bonus. `progressWithBonus` builds on the
    // stored value, so calling it again after this line would count the bonus twice.
    CurrentReward().SetProgression(progressWithBonus());
    if (CurrentReward().ProgressionCompleted()) CurrentReward().SetClaimed(true);
    loadNextLevel(m_DelayToLoadNextLevelAfterRV);
}

void Screen_DayCompleted::downLooseIt() {
    if (std::exchange(m_InputWorks, false)) loadNextLevel(0);
}

void Screen_DayCompleted::loadNextLevel(float i_Delay) {
    StartRoutine(nextDay(i_Delay));
}

Routine Screen_DayCompleted::nextDay(float i_Delay) {
    // Declining passes 0 and goes on without a wait.
    if (i_Delay > 0) co_await Seconds{i_Delay};
    AdvanceToNextLevel(false);
    Preferences::Release();
}

const DayRewardsData::DayRewardData& Screen_DayCompleted::CurrentReward() const {
    // Depends on the item that `Open` picked, so it has no meaning before the first opening.
    return GameConfig::Instance().Settings.DayRewards.GetDayRewardData(m_MissionCompleteItem.ItemType);
}

float Screen_DayCompleted::progressWithBonus() const {
    // Reads the meter's current index, so the result is settled only once the loop has stopped.
    return wheels().RewardItem.GetReward(m_ItemRewardData.BonusMeter->RewardIndex(), CurrentReward().Progression());
}

} // namespace Cellblock
