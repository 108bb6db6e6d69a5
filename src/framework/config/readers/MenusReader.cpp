/*
 * Describes the menu section's records, which cover the consent texts, the shared screen settings
 * and the rewards for levels and days, and fills `MenuVariablesEditor` from its configuration
 * node. The shared settings sit in `MenuVariablesEditorBase`, and the section adds just
 * `LevelComplete` and `DayCompleted` to them.
 */
#include "framework/config/MenuVariablesEditor.h"
#include "framework/config/RecordLoader.h"
#include "framework/config/SectionReaders.h"

namespace Cellblock {

// The reward records for money and items each list `Reward1` to `Reward5` with no common base, so
// a change to that set has to be made in both.
BOOST_DESCRIBE_STRUCT(GDPRData::TextData, (),
                      (TitleText, TermsOfServiceLinkText, PrivacyPolicyLinkText, AgreeConditionText, AcceptButtonText))
BOOST_DESCRIBE_STRUCT(GDPRData, (), (IsGDPRRequired, PrivacyPolicyURL, TermsOfServiceURL, Text))
BOOST_DESCRIBE_STRUCT(MenuVariablesEditorBase, (),
                      (UseScreenSettings, OpenLevelFailedScreenAfterReviveScreen, TimeToShowNoThanks,
                       ShowNoThanksDuration, ShowNoThanksEase, RV_NeedleRotationDuration, RV_NeedleRotationEase,
                       RV_ButtonBlockDuration, ExtendedButtonCanDoScaleAnim, ExtendedButtonCanDoHaptics,
                       ExtendedButtonScaleAnimType, ExtendedButtonPunchScale, ExtendedButtonPunchScaleDuration,
                       ExtendedButtonPunchScaleVibrato, ExtendedButtonPunchScaleElasticity,
                       ExtendedButtonPunchScaleEaseIn, ExtendedButtonPunchScaleEaseOut, TimeToAllowRevive, GDPR))
BOOST_DESCRIBE_STRUCT(MenuVariablesEditor::LevelCompleteData, (), (AddCoins, RVMult))
BOOST_DESCRIBE_STRUCT(MenuVariablesEditor::DayCompletedData::RewardMoneyData, (),
                      (MoneyAmount, Reward1, Reward2, Reward3, Reward4, Reward5, TimeMove, EaseMove))
BOOST_DESCRIBE_STRUCT(MenuVariablesEditor::DayCompletedData::RewardItemData, (),
                      (Reward1, Reward2, Reward3, Reward4, Reward5, TimeMove, EaseMove))
BOOST_DESCRIBE_STRUCT(MenuVariablesEditor::DayCompletedData, (), (RewardMoney, RewardItem))
BOOST_DESCRIBE_STRUCT(MenuVariablesEditor, (MenuVariablesEditorBase), (LevelComplete, DayCompleted))

void ReadValue(const ConfigNode& i_Node, MenuVariablesEditor& io_Section) {
    // Reads the base's fields as well as the section's own, because the section's description
    // names `MenuVariablesEditorBase`.
    ReadRecord(i_Node, io_Section);
}

} // namespace Cellblock
