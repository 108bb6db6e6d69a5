#pragma once

#include "minigames/stealth/hackpc/HackPC.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The screen over the break-in: it opens as the player sits down at the PC and closes when the part ends.
class Screen_HackPC final : public Screen_MiniGameBase {
protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(HackPC& i_Part, HackPC::eStateProgression i_Progression);
};

} // namespace Cellblock
