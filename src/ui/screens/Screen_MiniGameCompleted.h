#pragma once

#include "framework/config/DayRewardsData.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "ui/screens/MenuScreenBaseV2.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Cellblock {

class ClaimPanel;
class FormattedText;
class MenuObject;
class PrizeProgression;

/// Closes a won mission: pays its coins, advances the prize that it works towards, and starts the next one.
class Screen_MiniGameCompleted final : public MenuScreenBaseV2 {
public:
    struct ClaimMoneyRVData {
        Ref<SceneObject> Root;
        Ref<Cellblock::ClaimPanel> ClaimPanel;
        Ref<FormattedText> CollectRVMultText;
        Ref<Engine::Button> Button;
    };
    struct ClaimMoneySimpleData {
        Ref<SceneObject> Root;
        Ref<Cellblock::ClaimPanel> ClaimPanel;
        Ref<Engine::Button> Button;
    };
    struct ClaimMoneyData {
        Ref<MenuObject> MoneyIcon;
        Ref<MenuObject> Root;
        ClaimMoneyRVData ClaimMoneyRV;
        ClaimMoneySimpleData ClaimMoneySimple;
    };
    struct GlowData {
        Ref<Engine::Image> Image;
        Color Money; ///< while the coins are on offer
        Color Progression; ///< while the prize shows
    };

    ClaimMoneyData m_ClaimMoneyData;
    Ref<PrizeProgression> m_PrizeProgression;
    Ref<Button> m_TapToContinue;
    Ref<Button> m_ClaimItemRV;
    Ref<Button> m_LooseItem;
    Ref<SceneObject> m_ClaimedMark; ///< shown over the prize once the video has granted it; may be none
    float m_TimeToSeeClaimedPrize = 1.5f; ///< seconds from the granted prize to the next mission
    GlowData m_GlowData;

    void Open() override;

protected:
    void OnEnable() override;
    void gameResetCallback() override;

private:
    void claimMoneySimpleDownCallback();
    void claimMoneyRVDownCallback();
    void startClaim(int i_CoinCount, ClaimPanel& i_ClaimPanel);
    void coinsArrivedCallback();
    void barFinishedCallback();
    void tapToContinueDown();
    void claimItemRVDown();
    void itemClaimedCallback();
    void itemNotClaimedCallback();
    Routine showClaimedPrize();
    void looseItemDown();
    void loadNextLevel();
    void showLater(SceneObject& i_Object, float i_Seconds);
    const DayRewardsData::DayRewardData& reward() const;

    LevelsVariablesEditor::MissionCompleteItemData m_MissionCompleteItemData;
    bool m_ClaimMoneyWorks = false;
    bool m_TapToContinueWorks = false;
    bool m_ClaimItemWorks = false;
    RoutineHandle m_LateButton;
};

} // namespace Cellblock
