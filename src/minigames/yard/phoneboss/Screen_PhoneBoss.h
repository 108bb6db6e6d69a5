#pragma once

#include "minigames/yard/phoneboss/PhoneBoss.h"
#include "ui/screens/Screen_MiniGameBase.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

class ChatMaster;
class ChatMasterSpeach;

/// The joystick, the pick-up hint, the chat and the end banner of `PhoneBoss`.
class Screen_PhoneBoss final : public Screen_MiniGameBase {
public:
    struct PrefabsData {
        Template<ChatMasterSpeach> m_BossSpeach, m_PlayerSpeach;
    };

    /// The banner that tells how the chat ended.
    struct EndEffectData {
        float DelayToCompleted = 0; ///< seconds from the banner to the result's event
        Ref<SceneObject> Root;
        std::vector<Ref<Image>> Lines; ///< these take the result's colour
        Ref<Label> Text;
        std::string FailText, WinText;
        Color FailColor, WinColor;
    };

    using HintPhoneEvent = Event<Screen_PhoneBoss&>;
    using WinEvent = Event<Screen_PhoneBoss&>;
    using FailEvent = Event<Screen_PhoneBoss&>;

    static inline Global<HintPhoneEvent> OnHintPhone;
    static inline Global<WinEvent> OnWin;
    static inline Global<FailEvent> OnFail;

    Ref<SceneObject> m_InputJoystick;
    Ref<MenuObject> m_PhoneHint;
    Ref<MenuObject> m_Talk;
    Ref<ChatMaster> m_ChatMaster;
    PrefabsData m_PrefabsData;
    EndEffectData m_EndEffectData;

    void Open() override;
    /// For the pick-up hint's button.
    void DownHintPhone() { OnHintPhone.Raise(*this); }

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(PhoneBoss& i_Level, PhoneBoss::eStateProgression i_Progression);
    void chatCompletedCallback(bool i_IsWon);
    void reportResult() { (m_Result ? OnWin : OnFail).Raise(*this); }

    bool m_Result = false;
};

} // namespace Cellblock
