#include "engine/ui/Label.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/storage/StorageCopV2.h"
#include "minigames/stealth/storage/StorageMiniGameV2.h"
#include "minigames/stealth/storage/StoragePC.h"
#include "minigames/stealth/storage/StoragePinCode.h"
#include "minigames/stealth/storage/StoragePinCodeButton.h"
#include "minigames/stealth/storage/StoragePlayerV2.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

namespace {

/// The PIN as the computer's screen shows it, or nothing while it shows another page.
std::string readScreen(const StoragePC& i_PC) {
    if (!i_PC.m_PinCodeRoot->IsActiveInHierarchy()) return {};
    const Label* text = i_PC.m_PincodeText->Text();
    return text ? text->Text() : std::string();
}

/// The key that carries that label.
const StoragePinCodeButton* keyOf(const StoragePinCode& i_Keypad, char i_Label) {
    for (const Ref<StoragePinCodeButton>& key : i_Keypad.m_Numbers)
        if (key->Text() == std::string(1, i_Label)) return key.Get();
    return nullptr;
}

/// Types the PIN read off the screen, or a wrong one for a loser, a key at a time; mends a wrong start with the
/// delete key.
Routine type(Finger& i_Finger, const StoragePinCode& i_Keypad, std::string i_Pin, bool i_IsWrong) {
    if (i_Keypad.State() != StoragePinCode::eState::EnterPin || i_Pin.empty()) co_return co_await NextFrame{};
    const std::string entry = i_Keypad.Entry();
    if (i_IsWrong) std::ranges::transform(i_Pin, i_Pin.begin(), [](char c) { return c == '9' ? '0' : char(c + 1); });
    const StoragePinCodeButton* key = i_Pin.starts_with(entry) && entry.size() < i_Pin.size()
                                          ? keyOf(i_Keypad, i_Pin[entry.size()])
                                          : i_Keypad.m_RemoveButton.Get();
    if (!key) co_return co_await NextFrame{};
    co_await i_Finger.React();
    co_await i_Finger.Tap(ScreenPointOf(key->Object().Position()));
}

Routine play(Finger& i_Finger, bool i_IsLoser) {
    using eState = StoragePartBase::eState;
    const auto* part = Scene::Find<StorageMiniGameV2>();
    if (!part || part->IsFinished()) co_return co_await NextFrame{};
    const auto* knockOut = Scene::Find<StoragePlayerV2>();
    const bool isAsleep = part->m_Cop->m_SleepParticles->IsActiveSelf();
    if (part->State() == eState::MiniGame) {
        if (isAsleep || i_IsLoser) {
            co_await WalkToMarker(i_Finger, part->m_TriggerPin);
        } else if (!knockOut->WasHit()) {
            co_await WalkToMarker(i_Finger, knockOut->m_HitMarker);
        } else {
            co_await NextFrame{};
        }
    } else if (part->State() == eState::PinCode) {
        co_await type(i_Finger, *part->m_StoragePinCode, readScreen(*part->m_PC), i_IsLoser);
    } else {
        co_await NextFrame{};
    }
}

} // namespace

/// Sneaks behind the guard and knocks him out, walks to the keypad and types the PIN off the computer's screen.
Routine WinStorage(Finger& i_Finger) {
    return play(i_Finger, false);
}

/// Walks straight at the keypad, into the guard's sight.
Routine LoseStorage(Finger& i_Finger) {
    return play(i_Finger, true);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Storage, WinStorage, LoseStorage};

} // namespace Cellblock
