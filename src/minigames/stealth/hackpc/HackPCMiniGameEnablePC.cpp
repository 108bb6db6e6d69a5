/*
 * Plays the log-in as a chain of timed steps: the end of the boot clip brings up the form, the
 * user name and then the password type themselves, and the button appears. The player's tap sets
 * off the logging-in and welcome screens, after which a routine flashes the alarm, starts the
 * clock and reports a victory. m_StateProgression lets the clip's end and the tap through only at
 * their own stage.
 */
#include "minigames/stealth/hackpc/HackPCMiniGameEnablePC.h"

#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/Day5Data.h"
#include "framework/util/Bound.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "minigames/stealth/hackpc/HackPCButton.h"
#include "minigames/stealth/hackpc/HackPCEnablePCField.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

namespace {

void setActive(const Ref<SceneObject>& i_Object, bool i_IsActive) {
    if (i_Object) i_Object->SetActive(i_IsActive);
}

// For Object(), which gives a reference rather than a Ref.
void setActive(SceneObject* i_Object, bool i_IsActive) {
    if (i_Object) i_Object->SetActive(i_IsActive);
}

const MiniGamesData::Day5Data& day5() {
    return GameConfig::Instance().MiniGames.Day5;
}

} // namespace

void HackPCMiniGameEnablePC::AttentionScreenBaseData::ShowSimple() const {
    setActive(Root, true);
    setActive(Simple, true);
    setActive(Attention, false);
}

void HackPCMiniGameEnablePC::AttentionScreenBaseData::ShowAttention() const {
    setActive(Root, true);
    setActive(Attention, true);
    setActive(Simple, false);
}

// Hiding Root is enough, since either Show call sets both looks again.
void HackPCMiniGameEnablePC::AttentionScreenBaseData::Hide() const {
    setActive(Root, false);
}

void HackPCMiniGameEnablePC::OnEnable() {
    HackPCMiniGameBase::OnEnable();
    if (m_LoginScreenData.LoginEnter)
        Listen(m_LoginScreenData.LoginEnter->OnTap, &HackPCMiniGameEnablePC::loginTapCallback);
}

void HackPCMiniGameEnablePC::StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) {
    HackPCMiniGameBase::StartMiniGame(i_HackPc, std::move(i_Completed));
    m_StateProgression = eStateProgression::MiniGameStart;
    m_BGData.ShowSimple();
    m_TitleScreenData.Hide();
    m_BottomInfoScreenData.Hide();
    for (const Ref<SceneObject>& root :
         {m_LoginScreenData.Root, m_LogginAnimationScreenData.Root, m_WelcomeScreen.Root, m_HackDetectionScreen.Root})
        setActive(root, false);
    LoginScreenData& form = m_LoginScreenData;
    // The form's parts are hidden apart from its root, so that showing the root later does not
    // bring up the button before the password is typed.
    if (form.Login) setActive(&form.Login->Object(), false);
    if (form.Password) setActive(&form.Password->Object(), false);
    if (form.LoginEnter) setActive(&form.LoginEnter->Object(), false);
}

void HackPCMiniGameEnablePC::ScreenAnimationCompleted() {
    // A call before StartMiniGame, or once the button is up, does nothing.
    if (m_StateProgression != eStateProgression::MiniGameStart) return;
    Tweens::After(*this, m_LoginScreenData.DelayToShowLoginPassword, [this] {
        m_TitleScreenData.ShowSimple();
        m_BottomInfoScreenData.ShowSimple();
        LoginScreenData& form = m_LoginScreenData;
        setActive(form.Root, true);
        if (form.Login) setActive(&form.Login->Object(), true);
        if (form.Password) setActive(&form.Password->Object(), true);
        // Both fields are needed to go on: the password starts from the user name's callback, and
        // the button from the password's.
        if (form.Login)
            form.Login->StartAnimation(form.DelayToShowLogin, day5().Username,
                                       Bound(*this, &HackPCMiniGameEnablePC::loginTypedCallback));
    });
}

void HackPCMiniGameEnablePC::loginTypedCallback() {
    LoginScreenData& form = m_LoginScreenData;
    if (form.Password)
        form.Password->StartAnimation(form.DelayToShowPassword, day5().Password,
                                      Bound(*this, &HackPCMiniGameEnablePC::passwordTypedCallback));
}

void HackPCMiniGameEnablePC::passwordTypedCallback() {
    Tweens::After(*this, m_LoginScreenData.DelayToShowButton, [this] {
        if (m_LoginScreenData.LoginEnter) setActive(&m_LoginScreenData.LoginEnter->Object(), true);
        m_StateProgression = eStateProgression::WaitInput;
    });
}

void HackPCMiniGameEnablePC::loginTapCallback(HackPCButton&) {
    if (m_State != eState::MiniGame || m_StateProgression != eStateProgression::WaitInput) return;
    // Set at once, so that a second tap cannot queue the screens again.
    m_StateProgression = eStateProgression::NextAnimations;
    const LogginAnimationScreenData& logging = m_LogginAnimationScreenData;
    // All four delays count from the tap, not from one another. With DelayToShow 1, Time 2 and
    // TimeShow 1.5, the form goes at 0.5 seconds, the logging-in screen shows from 1 to 3, the
    // welcome from 3 to 4.5, and then the detection begins.
    Tweens::After(*this, logging.DelayToShow / 2, [this] { setActive(m_LoginScreenData.Root, false); });
    Tweens::After(*this, logging.DelayToShow, [this] { setActive(m_LogginAnimationScreenData.Root, true); });
    Tweens::After(*this, logging.DelayToShow + logging.Time, [this] {
        setActive(m_LogginAnimationScreenData.Root, false);
        setActive(m_WelcomeScreen.Root, true);
        if (m_WelcomeScreen.WelcomeText) m_WelcomeScreen.WelcomeText->SetFormatText(day5().Username);
    });
    Tweens::After(*this, logging.DelayToShow + logging.Time + m_WelcomeScreen.TimeShow, [this] {
        setActive(m_WelcomeScreen.Root, false);
        if (Object().IsActiveInHierarchy()) StartRoutine(hackDetection());
    });
}

Routine HackPCMiniGameEnablePC::hackDetection() {
    const HackDetectionScreenData& detection = m_HackDetectionScreen;
    if (detection.DelayToShow > 0) co_await Seconds{detection.DelayToShow};
    m_BGData.ShowAttention();
    m_TitleScreenData.ShowAttention();
    m_BottomInfoScreenData.ShowAttention();
    m_HackPC->ShowAttentionLight();
    // Each flash lasts TimeShow plus TimeHide, so 3 flashes of 0.5 and 0.25 seconds hold back the
    // clock for 2.25 seconds. With a Count of 0 the clock comes up without a flash.
    for (int flash = 0; flash < detection.Count; ++flash) {
        setActive(detection.Root, true);
        co_await Seconds{detection.TimeShow};
        setActive(detection.Root, false);
        co_await Seconds{detection.TimeHide};
    }
    // HackPC is already in its MiniGames state here, so the clock running out ends the break-in
    // even before the next puzzle opens.
    m_HackPC->ShowTimer();
    if (detection.TimeTimerShow > 0) co_await Seconds{detection.TimeTimerShow};
    m_HackPC->ShowTopTimer();
    m_TitleScreenData.Hide();
    // preCompletedAction is empty in this class, so the object stays active after the report, and
    // the alarmed background and bottom bar remain behind the later puzzles.
    completed(true);
}

} // namespace Cellblock
