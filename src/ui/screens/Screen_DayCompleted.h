#pragma once

#include "framework/config/DayRewardsData.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "ui/screens/MenuScreenBaseV2.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

class BonusMeter;
class ClaimPanel;
class MoneyReward;
class PrizeProgression;

/// Closes a day with a bonus that the player picks by stopping a needle and earns by a video: progress on the day's
/// prize while there is one, and coins after that.
class Screen_DayCompleted final : public MenuScreenBaseV2 {
public:
    struct MoneyRewardData {
        Ref<Cellblock::BonusMeter> BonusMeter;
        Ref<Cellblock::MoneyReward> MoneyReward;
        Ref<Cellblock::ClaimPanel> ClaimPanel;

        void ShowAll() const { setShown(true); }
        void HideAll() const { setShown(false); }

    private:
        void setShown(bool i_IsShown) const;
    };
    struct ItemRewardData {
        Ref<Cellblock::BonusMeter> BonusMeter;
        Ref<SceneObject> PrizeItemRoot;
        Ref<Cellblock::PrizeProgression> PrizeProgression;
        Ref<Cellblock::PrizeProgression> PrizeProgressionBack; ///< previews the bonus

        void ShowAll() const { setShown(true); }
        void HideAll() const { setShown(false); }

    private:
        void setShown(bool i_IsShown) const;
    };

    Ref<Button> m_LooseItButton;
    Ref<Button> m_TapToBonusButton;
    Ref<Button> m_RVButton;
    MoneyRewardData m_MoneyRewardData;
    ItemRewardData m_ItemRewardData;
    float m_DelayToLoadNextLevelAfterRV = 1; ///< seconds

    /// Each call stores the mission's share of the prize.
    void Open() override;

protected:
    void OnEnable() override;
    void gameResetCallback() override;

private:
    static constexpr int k_LastPrizeDay = 5;

    void offerItem();
    void offerMoney();
    void downStopMeter();
    void downClaimRV();
    void videoWatchedCallback();
    void itemBonusShownCallback();
    void downLooseIt();
    void loadNextLevel(float i_Delay);
    Routine nextDay(float i_Delay);
    const DayRewardsData::DayRewardData& CurrentReward() const;
    float progressWithBonus() const;

    bool m_InputWorks = false;
    bool m_IsItemReward = false;
    LevelsVariablesEditor::MissionCompleteItemData m_MissionCompleteItem;
    RoutineHandle m_LateButton;
};

} // namespace Cellblock
