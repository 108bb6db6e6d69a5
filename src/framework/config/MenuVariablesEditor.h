#pragma once

#include "engine/tween/Ease.h"
#include "framework/Game.h"
#include "framework/config/GDPRData.h"
#include "framework/util/EnumName.h"

namespace Cellblock {

/// How a button answers a press.
BOOST_DEFINE_ENUM_CLASS(eButtonScaleAnim, ScaleInOut, Punch)

/// Timings of the flow screens, the press feedback of buttons, and the consent screen.
struct MenuVariablesEditorBase {
    bool UseScreenSettings = false;
    bool OpenLevelFailedScreenAfterReviveScreen = false;
    float TimeToShowNoThanks = 2; ///< seconds from an offer to its decline button
    float ShowNoThanksDuration = 1; ///< seconds
    eEase ShowNoThanksEase = eEase::InOutQuad;
    float RV_NeedleRotationDuration = 1.3f; ///< seconds a swing
    eEase RV_NeedleRotationEase = eEase::InSine;
    float RV_ButtonBlockDuration = 3; ///< seconds

    bool ExtendedButtonCanDoScaleAnim = false;
    bool ExtendedButtonCanDoHaptics = false;
    eButtonScaleAnim ExtendedButtonScaleAnimType = eButtonScaleAnim::Punch;
    float ExtendedButtonPunchScale = 0.2f; ///< added to the scale
    float ExtendedButtonPunchScaleDuration = 0.25f; ///< seconds
    int ExtendedButtonPunchScaleVibrato = 7;
    float ExtendedButtonPunchScaleElasticity = 0.66f;
    eEase ExtendedButtonPunchScaleEaseIn = eEase::OutBack;
    eEase ExtendedButtonPunchScaleEaseOut = eEase::OutCubic;

    float TimeToAllowRevive = 10; ///< seconds
    GDPRData GDPR;
};

/// The Menus section: adds the rewards for a mission and for a day.
struct MenuVariablesEditor final : MenuVariablesEditorBase {
    struct LevelCompleteData {
        int AddCoins = 50;
        int RVMult = 3; ///< multiplier for watching the video
    };

    struct DayCompletedData {
        /// The coin wheel. Its slots are multipliers, but for the middle one, which is a bonus in percent.
        struct RewardMoneyData {
            int MoneyAmount = 25;
            int Reward1 = 2;
            int Reward2 = 3;
            int Reward3 = 15;
            int Reward4 = 3;
            int Reward5 = 2;
            float TimeMove = 2; ///< seconds
            eEase EaseMove = eEase::InOutSine;

            /// The coins for the slot, from 0, where the needle stopped.
            int GetReward(int i_Index, int i_CoinCount) const;
        };

        /// The prize wheel. Its slots are percent of the prize.
        struct RewardItemData {
            int Reward1 = 5;
            int Reward2 = 10;
            int Reward3 = 15;
            int Reward4 = 10;
            int Reward5 = 5;
            float TimeMove = 0.7f; ///< seconds
            eEase EaseMove = eEase::InOutSine;

            /// The prize's progress after the needle stopped in the slot, from 0; not clamped.
            float GetReward(int i_Index, float i_ItemNow) const;
        };

        RewardMoneyData RewardMoney;
        RewardItemData RewardItem;
    };

    LevelCompleteData LevelComplete;
    DayCompletedData DayCompleted;
};

} // namespace Cellblock
