/*
 * Passes the field's text to storage and writes the stored name back, so the field shows what
 * storage actually holds.
 */
#include "hub/welcome/PlayerNameInput.h"

#include "engine/ui/TextField.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

void PlayerNameInput::InputValueChangedCallback() {
    StorageManager::Instance().SetPlayerName(m_Input->Text());
    showStoredName();
}

void PlayerNameInput::OnCreate() {
    if (!m_Input) m_Input = Object().Get<TextField>();
}

void PlayerNameInput::OnEnable() {
    StorageManager::Instance().CheckPlayerNameEmpty();
    showStoredName();
    Listen(m_Input->OnEndEdit, &PlayerNameInput::endEditCallback);
}

void PlayerNameInput::endEditCallback() {
    StorageManager::Instance().SetPlayerName(m_Input->Text());
    // The empty-name check runs when editing ends, not on each change, and before the field is
    // refreshed so that its result is shown.
    StorageManager::Instance().CheckPlayerNameEmpty();
    showStoredName();
}

void PlayerNameInput::showStoredName() {
    m_Input->SetText(StorageManager::Instance().PlayerName());
}

} // namespace Cellblock
