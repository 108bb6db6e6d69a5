/*
 * Turns clicks into game actions. Enabling subscribes `Down` to the `Button` on the same object,
 * and the overrides here call the base first for its click sound.
 */
#include "ui/screens/ButtonBase.h"

#include "engine/ui/Button.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void ButtonBase::OnEnable() {
    // `Down` is virtual, so this one subscription reaches the subclass's override. Without a
    // `Button` nothing is subscribed.
    if (Button* button = Object().Get<Button>()) Listen(button->OnClick, &ButtonBase::Down);
}

void ButtonBase::Down() {
    SoundManager::Instance().PlayUIClickSound();
}

void ButtonPlay::Down() {
    ButtonBase::Down();
    // For `Tap` the press has already started the level, so the click that follows adds only the
    // sound.
    if (m_Type == eType::Click) DownAction();
}

void ButtonPlay::OnPointerDown(const PointerEventData&) {
    if (m_Type == eType::Tap) DownAction();
}

void ButtonPlay::DownAction() {
    GameManager::Instance().LevelStarted();
    TapDownListeners.Raise();
}

void ButtonBack::Down() {
    ButtonBase::Down();
    TapDownListeners.Raise();
}

void ButtonRestart::Down() {
    ButtonBase::Down();
    if (m_SetLevelFail) GameManager::Instance().GameOver(true);
    GameManager::Instance().ResetGame();
}

void ButtonNextLevel::Down() {
    ButtonBase::Down();
    StorageManager& storage = StorageManager::Instance();
    // Stored before the reset, so that whatever the reset sets up already finds the new level
    // number.
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    GameManager::Instance().ResetGame();
}

void ButtonOnOff::Down() {
    ButtonBase::Down();
    for (const Ref<SceneObject>& object : m_Objects)
        if (object) object->SetActive(!object->IsActiveSelf());
}

void ButtonOpenScreen::Down() {
    ButtonBase::Down();
    MenuManager::Instance().OpenMenuScreen(m_Screen);
}

} // namespace Cellblock
