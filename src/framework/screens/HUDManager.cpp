/*
 * Passes presses of the full-screen button on to the InputManager and keeps the level label in
 * step with the game. The label is rewritten and shown at a reset, and hidden when the level is
 * won or failed. Each reference may be empty, in which case the part that needs it is skipped.
 */
#include "framework/screens/HUDManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/collectables/CoinUpdater.h"
#include "framework/core/GameManagerBase.h"
#include "framework/services/InputManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/widgets/ExtendedButton.h"

namespace Cellblock {

void HUDManager::OnEnable() {
    Singleton::OnEnable();
    if (m_InputButton) {
        Listen(m_InputButton->OnDownEvent, &HUDManager::InputDown);
        Listen(m_InputButton->OnUpEvent, &HUDManager::InputUp);
    }
    Listen(GameManagerBase::OnGameReset, &HUDManager::resetCallback);
    Listen(GameManagerBase::OnLevelReset, &HUDManager::resetCallback);
    Listen(GameManagerBase::OnLevelCompleted, &HUDManager::levelEndCallback);
    Listen(GameManagerBase::OnLevelFailed, &HUDManager::levelEndCallback);
    Listen(GameManagerBase::OnLevelFailedNoContinue, &HUDManager::levelEndCallback);
    // Brings the label up to date at once, since a HUD enabled between two resets would otherwise
    // show old text until the next event.
    resetCallback();
}

RectTransform* HUDManager::DefaultCoinsTarget() const {
    return m_CoinUpdater ? m_CoinUpdater->CoinMoveTarget() : nullptr;
}

void HUDManager::SetLevelTextVisibility(bool i_IsVisible) {
    if (m_LevelText) m_LevelText->Object().SetActive(i_IsVisible);
}

void HUDManager::InputDown(const PointerEventData&) {
    InputManager::Instance().InputDown();
}

void HUDManager::InputUp(const PointerEventData&) {
    InputManager::Instance().InputUp();
}

void HUDManager::Open(bool) {
    Tweens::KillTarget(*this);
}

void HUDManager::Close(bool) {
    Tweens::KillTarget(*this);
}

void HUDManager::resetCallback() {
    // The number is read at the moment of the reset, so the current level must be stored before
    // the reset is raised.
    if (m_LevelText) m_LevelText->SetText("LEVEL " + std::to_string(StorageManager::Instance().CurrentLevel()));
    SetLevelTextVisibility(true);
}

void HUDManager::levelEndCallback() {
    SetLevelTextVisibility(false);
}

} // namespace Cellblock
