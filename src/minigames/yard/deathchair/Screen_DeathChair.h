#pragma once

#include "minigames/yard/deathchair/DeathChair.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Animator;
}

namespace Cellblock {

class FormattedText;

/// The chair's hints, one for each step, its helmet bar and its countdown, which turns alarming when time runs short
/// and flinches at every penalty.
class Screen_DeathChair final : public Screen_MiniGameBase {
public:
    static constexpr const char* k_Fail = "Fail"; ///< the countdown animator's trigger: time is short, or up
    static constexpr const char* k_Wrong = "Wrong"; ///< its trigger for a penalty

    Ref<SceneObject> m_HintTapToDoor;
    Ref<SceneObject> m_CutTheCable;
    Ref<SceneObject> m_Timer;
    Ref<SceneObject> m_HandLock;
    Ref<SceneObject> m_Helmet; ///< holds the helmet bar
    Ref<FormattedText> m_TimerSec;
    Ref<Engine::Animator> m_TimerAnimator;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void timerUpdatedCallback(DeathChair& i_DeathChair, float i_Timer);
    void progressStateUpdatedCallback(DeathChair& i_DeathChair, DeathChair::eProgressState i_ProgressState);
    void wrongTimerActionCallback(DeathChair& i_DeathChair);
    void miniGameStartCallback(MiniGameBase& i_MiniGame);
    void fireTimer(const char* i_Trigger) const;

    bool m_WasFailTimer = false;
};

} // namespace Cellblock
