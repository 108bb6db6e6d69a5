/*
 * Ties the screen to the part's progress events, to which it listens from OnEnable on; progress
 * values other than the two tested leave it as it is.
 */
#include "minigames/stealth/hackpc/Screen_HackPC.h"

namespace Cellblock {

void Screen_HackPC::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(HackPC::OnStateProgressionUpdated, &Screen_HackPC::stateProgressionUpdatedCallback);
}

void Screen_HackPC::stateProgressionUpdatedCallback(HackPC&, HackPC::eStateProgression i_Progression) {
    if (i_Progression == HackPC::eStateProgression::AnimationCamera) Open();
    if (i_Progression == HackPC::eStateProgression::Completed) Close();
}

} // namespace Cellblock
