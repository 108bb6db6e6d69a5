#pragma once

#include "minigames/stealth/stealthmaster/StealthMaster.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class StalthMasterStageIndicator;

/// The sneak's screen: the stick while a stage plays, the two info panels of the introduction, and a bar of four
/// stage marks with the boss's badge on the stage he waits at.
class Screen_Day3_StealthMaster final : public Screen_MiniGameBase {
public:
    using TutorialCloseEvent = Event<Screen_Day3_StealthMaster&>;
    static inline Global<TutorialCloseEvent> OnTutorialClose;

    std::vector<Ref<StalthMasterStageIndicator>> m_Indicators; ///< in stage order
    Ref<SceneObject> m_InputJoystick;

    void Open() override;
    /// For a button of the screen.
    void miniGameTutorialCloseDownCallback() { OnTutorialClose.Raise(*this); }

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(StealthMaster& i_Level, StealthMaster::eStateProgression i_Progression);
    void activateStages(int i_Stage);
    void setMarks();
};

} // namespace Cellblock
