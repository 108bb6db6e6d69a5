/*
 * Runs a chain in which each step starts the next from its completion callback: the title is
 * typed, then the date, then after a pause the menu object hides and the completion event is
 * raised. Each enable starts the chain from the beginning.
 */
#include "hub/welcome/WelcomeTextAnimation.h"

#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "minigame/core/CultureHelperManager.h"
#include "minigame/core/Waits.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/TextTypeAnimation.h"

namespace Cellblock {
namespace {

constexpr float k_DelayToTitle = 0.1f; ///< seconds

std::string today(const std::string& i_Format) {
    const GameConfig& config = GameConfig::Instance();
    // Day 1 is the start date itself, so day 3 adds 2 days.
    const auto date = config.Settings.StartDate.DateTimeStart() + std::chrono::days(config.Levels.DayText() - 1);
    return CultureHelperManager::FormatDate(date, i_Format);
}

} // namespace

void WelcomeTextAnimation::OnCreate() {
    // Both texts are saved here because OnEnable blanks the date and typeDate replaces its pattern
    // with a real date.
    m_TitleText = m_Title->Text();
    m_DateFormat = m_Date->Text();
}

void WelcomeTextAnimation::OnEnable() {
    m_Date->SetText("");
    m_Title->SetText(m_TitleText);
    m_Title->StartAnimation(k_DelayToTitle, [this] { typeDate(); });
}

void WelcomeTextAnimation::typeDate() {
    m_Date->SetText(today(m_DateFormat));
    m_Date->StartAnimation(m_DelayToDate, [this] { StartRoutine(CallAfter(m_DelayToClose, [this] { close(); })); });
}

void WelcomeTextAnimation::close() {
    m_SelfMenuObject->StartHideAnimation();
    m_OnCompleted.Raise();
}

} // namespace Cellblock
