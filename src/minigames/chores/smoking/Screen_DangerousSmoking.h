#pragma once

#include "minigames/chores/smoking/DangerousSmoking.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// Shows the joystick, the smoking hint and the progress of `DangerousSmoking`, each in its step.
class Screen_DangerousSmoking final : public Screen_MiniGameBase {
public:
    static inline Global<Event<Screen_DangerousSmoking&>> OnHintSmoking;

    Ref<MenuObject> m_SmokingGameplay; ///< the progress and the touch area; it must cover the walk panel
    Ref<MenuObject> m_Walk; ///< stays active through a retry
    Ref<MenuObject> m_SmokingHint;

    void Open() override;
    /// For the smoking hint's button.
    void DownSmokingHint() { OnHintSmoking.Raise(*this); }

protected:
    void OnEnable() override;

private:
    void miniGameStartCallback(MiniGameBase& i_MiniGame);
    void stateProgressionUpdatedCallback(DangerousSmoking& i_DangerousSmoking,
                                         DangerousSmoking::eStateProgression i_Progression);
};

} // namespace Cellblock
