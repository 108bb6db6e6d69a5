#pragma once

#include "minigames/stealth/masterthief/MasterThief.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The theft's screen: its two tutorials, the stick while he may move, and the hint to run once the alarm sounds.
class Screen_MasterThief final : public Screen_MiniGameBase {
public:
    static inline Global<Event<>> OnTutorialAvoidClosed;
    static inline Global<Event<>> OnTutorialDestroyClosed;

    InfoScreenData m_TutorialAvoid;
    InfoScreenData m_TutorialDestroy;
    Ref<SceneObject> m_RunHint;
    Ref<SceneObject> m_Joystick; ///< shown while he may move

    /// Opens with both tutorials, the hint and the stick hidden.
    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(MasterThief& i_Part, MasterThief::eStateProgression i_Progression);
    void showPanel(const InfoScreenData& i_Panel);
};

} // namespace Cellblock
