/*
 * Writes the player's progress and coins into formatted labels. `ProgressText` finds its label,
 * subscribes to the reset and writes at once, leaving the values to each subclass's `write`.
 * `CoinAmountText` takes the same steps with the event for coin changes.
 */
#include "ui/screens/HudTexts.h"

#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void ProgressText::OnEnable() {
    if (!m_Text) m_Text = Object().Get<FormattedText>();
    Listen(GameManager::OnGameReset, &ProgressText::refresh);
    // The event tells only of later resets, so the present state is written here.
    refresh();
}

void ProgressText::refresh() {
    // An object without a label is passed over, so `write` can rely on a valid reference.
    if (m_Text) write(*m_Text);
}

void LevelText::write(FormattedText& i_Text) const {
    i_Text.SetFormatText(StorageManager::Instance().CurrentLevel());
}

void DayText::write(FormattedText& i_Text) const {
    i_Text.SetFormatText(GameConfig::Instance().Levels.DayText());
}

void MissionText::write(FormattedText& i_Text) const {
    // The index counts from 0, so the first mission of a day is shown as 1.
    i_Text.SetFormatText(GameConfig::Instance().Levels.MissionIndex() + 1);
}

void DayMissionText::write(FormattedText& i_Text) const {
    const LevelsVariablesEditor& levels = GameConfig::Instance().Levels;
    i_Text.SetFormatText(levels.DayText(), levels.MissionIndex() + 1);
}

void CoinAmountText::OnEnable() {
    if (!m_Text) m_Text = Object().Get<FormattedText>();
    Listen(StorageManager::OnCoinsAmountChanged, &CoinAmountText::show);
    // As with the progress texts, the event brings only later changes; the balance so far has to
    // be fetched.
    show(StorageManager::Instance().CoinsAmount());
}

void CoinAmountText::show(int i_Amount) {
    if (m_Text) m_Text->SetFormatText(i_Amount);
}

} // namespace Cellblock
