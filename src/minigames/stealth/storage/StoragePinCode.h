#pragma once

#include "framework/Game.h"
#include "framework/config/HapticDataV2.h"

#include <vector>

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

class FormattedText;
class StoragePinCodeButton;

/// The keypad by the storage door: it draws a PIN from its own key labels, takes taps on its keys while the player
/// types, and announces each full entry with a blinking message.
class StoragePinCode final : public Component {
public:
    enum class eState { Idle, EnterPin, AttempError, Wrong, Completed };

    struct PinCodeAnimationData {
        float DelayToShowMessage = 0.3f; ///< seconds
        float TimeBinkShow = 0.2f; ///< seconds
        float TimeBinkHide = 0.2f; ///< seconds
        int BlinkAmount = 3;
    };

    using CorrectEnteredEvent = Event<>;
    using AttemptsOverEvent = Event<>;
    using ExitEvent = Event<>;

    CorrectEnteredEvent OnCorrectEntered;
    AttemptsOverEvent OnAttemptsOver;
    /// The player left with the cancel key.
    ExitEvent OnExit;

    Ref<Label> m_PinCodeText; ///< what has been typed
    Ref<FormattedText> m_PinCodeAttemp; ///< its pattern takes the attempts left
    Ref<Label> m_PinCodeWrong;
    Ref<Label> m_PinCodeCompleted;
    std::vector<Ref<StoragePinCodeButton>> m_Numbers; ///< their labels are the PIN's alphabet
    Ref<StoragePinCodeButton> m_RemoveButton;
    Ref<StoragePinCodeButton> m_CancelButton;
    PinCodeAnimationData m_WrongPinCodeAnimation;
    PinCodeAnimationData m_CompletedPinCodeAnimation;
    PinCodeAnimationData m_ErrorPinCodeAnimation;
    HapticDataV2 m_TapHaptic;

    const std::string& PinCode() const { return m_RealPinCode; }
    eState State() const { return m_State; }
    /// Whether taps are taken, and the state that an error blink returns to.
    eState StateTemp() const { return m_StateTemp; }
    int AttempAmountNow() const { return m_AttempAmountNow; }
    /// What has been typed so far.
    std::string Entry() const;

    /// Draws a new PIN of that many keys, repeats allowed, and clears the entry and the messages.
    void Reset(int i_PinCount, int i_AttempAmmount);
    /// Lets the player type, and opens the tap screen.
    void StartEnterPinCode();

protected:
    void OnEnable() override;

private:
    void tapDownCallback(Vec2 i_Position);
    void type(const StoragePinCodeButton& i_Key);
    void judge();
    Routine blink(PinCodeAnimationData i_Animation, Ref<SceneObject> i_Message);
    Routine attempError();
    Routine attemptsOver();
    Routine success();
    void setEntry(std::string i_Text);
    void setShown(const Ref<Label>& i_Label, bool i_IsShown) const;
    SceneObject* attempMessage() const;

    eState m_State = eState::Idle;
    eState m_StateTemp = eState::Idle;
    int m_AttempAmountNow = 0;
    std::string m_RealPinCode;
};

} // namespace Cellblock
