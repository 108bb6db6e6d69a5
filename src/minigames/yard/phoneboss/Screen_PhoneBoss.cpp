/*
 * Shows the parts of the screen that match the level's step and reports the chat's result back to
 * it. `PhoneBoss` raises a step, the `Phone` step starts the chat, and the chat's end shows the
 * banner; after a delay `OnWin` or `OnFail` goes out, which the level takes as its ending.
 */
#include "minigames/yard/phoneboss/Screen_PhoneBoss.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/util/Bound.h"
#include "minigame/core/Waits.h"
#include "ui/chat/ChatMaster.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_PhoneBoss::Open() {
    // Everything is hidden before the base opens the screen, so nothing left from an earlier use
    // shows up; the steps then switch on what they need.
    m_EndEffectData.Root->SetActive(false);
    m_InputJoystick->SetActive(false);
    m_PhoneHint->Object().SetActive(false);
    m_Talk->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_PhoneBoss::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(PhoneBoss::OnStateProgressionUpdated, &Screen_PhoneBoss::stateProgressionUpdatedCallback);
    Listen(m_ChatMaster->OnCompleted, &Screen_PhoneBoss::chatCompletedCallback);
}

void Screen_PhoneBoss::stateProgressionUpdatedCallback(PhoneBoss&, PhoneBoss::eStateProgression i_Progression) {
    using enum PhoneBoss::eStateProgression;
    switch (i_Progression) {
    case GotoPhoneZone:
    case AnimationToTargetPhone:
    case Tutorial:
        // The three steps share this branch, so the joystick is on only during the walk and goes
        // off at either later step.
        m_InputJoystick->SetActive(i_Progression == GotoPhoneZone);
        // Done for the tutorial too, because a retry begins there without passing the walk.
        m_StartHint.Root->Object().SetActive(false);
        if (i_Progression == Tutorial) m_PhoneHint->Object().SetActive(true);
        break;
    case TakePhone: m_PhoneHint->StartHideAnimationAndDisable(); break;
    case Phone:
        m_Talk->Object().SetActive(true);
        m_ChatMaster->Init(GameConfig::Instance().Levels.GetCurentMiniGame().Dialogue, m_PrefabsData.m_BossSpeach,
                           m_PrefabsData.m_PlayerSpeach);
        break;
    default: break;
    }
}

void Screen_PhoneBoss::chatCompletedCallback(bool i_IsWon) {
    // Kept in a member because `reportResult` runs later and takes no argument.
    m_Result = i_IsWon;
    const EndEffectData& banner = m_EndEffectData;
    for (const auto& line : banner.Lines) line->SetColor(i_IsWon ? banner.WinColor : banner.FailColor);
    banner.Text->SetText(i_IsWon ? banner.WinText : banner.FailText);
    banner.Root->SetActive(true);
    // The banner stays up for this delay before the level hears the result, and the level's own
    // delay starts after that.
    StartRoutine(CallAfter(banner.DelayToCompleted, Bound(*this, &Screen_PhoneBoss::reportResult)));
}

} // namespace Cellblock
