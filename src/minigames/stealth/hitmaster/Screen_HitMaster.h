#pragma once

#include "minigames/stealth/hitmaster/HitMaster.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The dream fight's screen: it takes the taps that throw, and shows the tutorial until its button is pressed.
class Screen_HitMaster final : public Screen_MiniGameBase {
public:
    static inline Global<Event<>> OnTutorialClosed;

    InfoScreenData m_Tutorial;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void progressionCallback(HitMaster& i_Level, HitMaster::eStateProgression i_State);
};

} // namespace Cellblock
