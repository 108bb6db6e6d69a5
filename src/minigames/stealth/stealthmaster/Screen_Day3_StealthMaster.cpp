/*
 * Shows or hides the stick and keeps the stage bar in step with the level. Each change of the
 * level's progression arrives as an event: stage steps show the stick and move the bar, the two
 * info steps open a panel, and the rest hide the stick. activateStages rebuilds the marks from
 * scratch, so the bar can go straight to a later stage, as when a stored game is resumed.
 */
#include "minigames/stealth/stealthmaster/Screen_Day3_StealthMaster.h"

#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"

namespace Cellblock {

void Screen_Day3_StealthMaster::Open() {
    if (m_InputJoystick) m_InputJoystick->SetActive(false);
    setMarks();
    Screen_MiniGameBase::Open();
}

void Screen_Day3_StealthMaster::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(StealthMaster::OnStateProgressionUpdated, &Screen_Day3_StealthMaster::stateProgressionUpdatedCallback);
}

void Screen_Day3_StealthMaster::setMarks() {
    for (const Ref<StalthMasterStageIndicator>& indicator : m_Indicators)
        if (indicator) indicator->SetState(StalthMasterStageIndicator::eState::Next);
}

void Screen_Day3_StealthMaster::stateProgressionUpdatedCallback(StealthMaster&,
                                                                StealthMaster::eStateProgression i_Progression) {
    using enum StealthMaster::eStateProgression;
    const auto joystick = [this](bool i_IsShown) {
        if (m_InputJoystick) m_InputJoystick->SetActive(i_IsShown);
    };
    switch (i_Progression) {
    case ShowBossMoveCamera:
        joystick(false);
        activateStages(0);
        break;
    case ShowBossInfoScreen:
    case DontGetCaughtInfoScreen:
        joystick(false);
        ShowCurrentInfoScreen();
        break;
    case MiniGame_1:
    case MiniGame_2:
    case MiniGame_3:
    case MiniGame_4:
        joystick(true);
        // This needs exactly one step between neighbouring MiniGame values in the enum: MiniGame_3
        // is then 4 past MiniGame_1, and 4 / 2 gives index 2.
        activateStages((int(i_Progression) - int(MiniGame_1)) / 2);
        break;
    default: joystick(false); break;
    }
}

// With i_Stage 2 and four marks, 0 and 1 become Finished, 2 becomes Current, and 3 keeps the Next
// that setMarks gave it. A negative stage leaves the whole bar at Next.
void Screen_Day3_StealthMaster::activateStages(int i_Stage) {
    setMarks();
    if (i_Stage < 0) return;
    for (int i = 0; i <= i_Stage && i < int(m_Indicators.size()); ++i)
        if (m_Indicators[std::size_t(i)])
            m_Indicators[std::size_t(i)]->SetState(i == i_Stage ? StalthMasterStageIndicator::eState::Current
                                                                : StalthMasterStageIndicator::eState::Finished);
    for (int i = 0; i < i_Stage && i < int(m_Indicators.size()); ++i)
        if (m_Indicators[std::size_t(i)]) m_Indicators[std::size_t(i)]->HideBoss();
    if (i_Stage < int(m_Indicators.size()) && m_Indicators[std::size_t(i_Stage)])
        m_Indicators[std::size_t(i_Stage)]->ShowBoss();
}

} // namespace Cellblock
