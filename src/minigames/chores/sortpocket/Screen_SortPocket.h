#pragma once

#include "minigames/chores/sortpocket/SortPocket.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// Shows the joystick, the briefing and the drag area of `SortPocket`, each in its step.
class Screen_SortPocket final : public Screen_MiniGameBase {
public:
    static inline Global<Event<>> OnMissionBriefingClosed;

    Ref<SceneObject> m_SimpleInput;
    Ref<SceneObject> m_JoystickInput;
    Ref<MenuObject> m_MissionBriefing;

    void Open() override;
    /// For the briefing's button.
    void DownMissionBriefingClose() { OnMissionBriefingClosed.Raise(); }

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(SortPocket& i_SortPocket, SortPocket::eStateProgression i_Progression);
};

} // namespace Cellblock
