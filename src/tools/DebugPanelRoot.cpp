/*
 * Counts quick taps on one button to open a hidden panel, whose arrows change the stored level and
 * restart the game. The count and the time of the last tap live in `m_OpenButtonData` between
 * taps.
 */
#include "tools/DebugPanelRoot.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/config/DebugVariablesEditor.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void DebugPanelRoot::LevelPanelData::UpdateText() const {
    Text->SetText(std::to_string(StorageManager::Instance().CurrentLevel()));
}

void DebugPanelRoot::OnEnable() {
    m_Root->SetActive(false);
    Listen(m_ButtonsPanelData.Close->OnClick, [this] { m_Root->SetActive(false); });
    Listen(m_ButtonsPanelData.Restart->OnClick, [] { GameManager::Instance().ResetGame(); });
    Listen(m_LevelPanelData.Left->OnClick, [this] { changeLevel(-1); });
    Listen(m_LevelPanelData.Right->OnClick, [this] { changeLevel(1); });
    Listen(m_OpenButtonData.Button->OnClick, &DebugPanelRoot::openTappedCallback);
}

void DebugPanelRoot::openTappedCallback() {
    OpenButtonData& taps = m_OpenButtonData;
    // `std::exchange` stores this tap's time and yields the previous one. With a `Delay` of 0.15,
    // a tap 0.1 s after the last continues the series, while one after 0.2 s starts again at 1.
    if (Time::Now() - std::exchange(taps.LastTimeTap, Time::Now()) > taps.Delay) taps.CountTapNow = 0;
    // With `CountTap` at 5, the sixth tap is the first to pass.
    if (float(++taps.CountTapNow) <= taps.CountTap || !GameConfig::Instance().Debug.LevelButtons()) return;
    m_Root->SetActive(true);
    m_LevelPanelData.UpdateText();
}

void DebugPanelRoot::changeLevel(int i_Change) {
    StorageManager& storage = StorageManager::Instance();
    // Levels count from 1, so going left from level 1 stays there.
    storage.SetCurrentLevel(std::max(1, storage.CurrentLevel() + i_Change));
    GameManager::Instance().IsAutoStart = true;
    GameManager::Instance().ResetGame();
    m_LevelPanelData.UpdateText();
}

} // namespace Cellblock
