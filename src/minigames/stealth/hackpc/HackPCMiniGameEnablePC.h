#pragma once

#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"

namespace Cellblock {

class FormattedText;
class HackPCButton;
class HackPCEnablePCField;

/// The log-in: the PC boots, the user name and password type themselves, the player taps the log-in button, a welcome
/// greets him, and then the hack is detected and the countdown starts. Its screen stays up as the desktop behind the
/// later puzzles.
class HackPCMiniGameEnablePC final : public HackPCMiniGameBase {
public:
    CELLBLOCK_NESTED_ENUM(eStateProgression, Wait, MiniGameStart, WaitInput, NextAnimations);

    /// A part of the screen with a normal and an alarmed look.
    struct AttentionScreenBaseData {
        Ref<SceneObject> Root, Simple, Attention;

        void ShowSimple() const;
        void ShowAttention() const;
        void Hide() const;
    };
    struct BGData : AttentionScreenBaseData {};
    struct TitleScreenData : AttentionScreenBaseData {};
    struct BottomInfoScreenData : AttentionScreenBaseData {};
    struct LoginScreenData {
        Ref<SceneObject> Root;
        float DelayToShowLoginPassword = 0; ///< real seconds from the boot to the form
        float DelayToShowLogin = 0; ///< real seconds
        Ref<HackPCEnablePCField> Login;
        float DelayToShowPassword = 0; ///< real seconds
        Ref<HackPCEnablePCField> Password;
        float DelayToShowButton = 0; ///< real seconds
        Ref<HackPCButton> LoginEnter;
    };
    struct LogginAnimationScreenData {
        Ref<SceneObject> Root;
        float DelayToShow = 0; ///< real seconds from the tap
        float Time = 0; ///< real seconds that it shows
    };
    struct WelcomeScreenData {
        Ref<SceneObject> Root;
        Ref<FormattedText> WelcomeText; ///< takes the user name
        float TimeShow = 0; ///< real seconds
    };
    struct HackDetectionScreenData {
        Ref<SceneObject> Root;
        float DelayToShow = 0, TimeShow = 0, TimeHide = 0, TimeTimerShow = 0; ///< seconds
        int Count = 0; ///< flashes
    };

    BGData m_BGData;
    TitleScreenData m_TitleScreenData;
    BottomInfoScreenData m_BottomInfoScreenData;
    LoginScreenData m_LoginScreenData;
    LogginAnimationScreenData m_LogginAnimationScreenData;
    WelcomeScreenData m_WelcomeScreen;
    HackDetectionScreenData m_HackDetectionScreen;
    eStateProgression m_StateProgression = eStateProgression::Wait;

    void StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) override;
    /// The end of the PC's switch-on clip, which calls it.
    void ScreenAnimationCompleted();

protected:
    void OnEnable() override;
    void preCompletedAction() override {}

private:
    void loginTypedCallback();
    void passwordTypedCallback();
    void loginTapCallback(HackPCButton& i_Button);
    Routine hackDetection();
};

} // namespace Cellblock
