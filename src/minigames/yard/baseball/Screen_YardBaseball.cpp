/*
 * Shows the joystick for the walk and takes it away once the level leaves GotoMarker. The batting
 * UI then follows the round by itself.
 */
#include "minigames/yard/baseball/Screen_YardBaseball.h"

#include "minigames/yard/baseball/BaseballUIRoot.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_YardBaseball::Open() {
    m_JoystickInput->SetActive(true);
    // Closed without animation, so nothing of an earlier round shows when the screen opens.
    m_BaseballUIRoot->Close(false);
    Screen_MiniGameBase::Open();
}

void Screen_YardBaseball::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(Day3Baseball::OnStateProgressionUpdated, &Screen_YardBaseball::stateProgressionUpdatedCallback);
}

void Screen_YardBaseball::stateProgressionUpdatedCallback(Day3Baseball&,
                                                          Day3Baseball::eStateProgression i_Progression) {
    if (i_Progression == Day3Baseball::eStateProgression::GotoMarker) return;
    m_JoystickInput->SetActive(false);
    // The walk's own hint is optional and goes at once.
    if (m_StartHint.Root) m_StartHint.Root->Object().SetActive(false);
}

} // namespace Cellblock
