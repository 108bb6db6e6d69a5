#pragma once

#include "minigames/yard/baseball/Day3Baseball.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class BaseballUIRoot;

/// The screen of day three's batting practice: the joystick for the walk to the plate, then the batting UI.
class Screen_YardBaseball final : public Screen_MiniGameBase {
public:
    Ref<SceneObject> m_JoystickInput;
    Ref<Cellblock::BaseballUIRoot> m_BaseballUIRoot;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(Day3Baseball& i_Level, Day3Baseball::eStateProgression i_Progression);
};

} // namespace Cellblock
