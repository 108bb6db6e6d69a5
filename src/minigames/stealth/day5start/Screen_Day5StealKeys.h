#pragma once

#include "minigames/stealth/day5start/Day5StealKeys.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The theft's tutorial, and its joystick while the keys are there to take.
class Screen_Day5StealKeys final : public Screen_MiniGameBase {
public:
    static inline Global<Event<Screen_Day5StealKeys&>> OnTutorialClosed;

    InfoScreenData m_Tutorial;
    Ref<SceneObject> m_Input; ///< the joystick's root

    void Open() override;

protected:
    void OnEnable() override;

private:
    void progressionCallback(Day5StealKeys& i_Part, Day5StealKeys::eStateProgression i_Progression);
};

} // namespace Cellblock
