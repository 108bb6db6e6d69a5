/*
 * Shows and hides the hint of each step as the minigame's events arrive, and drives the
 * countdown's text and animator. Open clears the hints and the timer, OnEnable starts listening,
 * and from then on the callbacks decide what is shown. Hint objects, text and animator may be null
 * and are then skipped.
 */
#include "minigames/yard/deathchair/Screen_DeathChair.h"

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DeathChairData.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {
namespace {

const MiniGamesData::DeathChairData& tuning() {
    return GameConfig::Instance().MiniGames.DeathChair;
}

void show(const Ref<SceneObject>& i_Object, bool i_IsShown) {
    if (i_Object) i_Object->SetActive(i_IsShown);
}

} // namespace

void Screen_DeathChair::Open() {
    for (const Ref<SceneObject>& object : {m_HintTapToDoor, m_CutTheCable, m_Timer, m_HandLock, m_Helmet})
        show(object, false);
    Screen_MiniGameBase::Open();
}

void Screen_DeathChair::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    // Lets the warning for short time fire again each time the screen is enabled.
    m_WasFailTimer = false;
    Listen(DeathChair::OnTimerUpdated, &Screen_DeathChair::timerUpdatedCallback);
    Listen(DeathChair::OnProgressStateUpdated, &Screen_DeathChair::progressStateUpdatedCallback);
    Listen(DeathChair::OnWrongTimerAction, &Screen_DeathChair::wrongTimerActionCallback);
    Listen(MiniGameBase::OnMiniGameStart, &Screen_DeathChair::miniGameStartCallback);
}

void Screen_DeathChair::miniGameStartCallback(MiniGameBase& i_MiniGame) {
    // The start event belongs to the base class, so the type is checked before the timer is shown.
    if (i_MiniGame.MiniGameType() == GameConstants::eMiniGameType::DeathChair && tuning().HaveTimer)
        show(m_Timer, true);
}

void Screen_DeathChair::timerUpdatedCallback(DeathChair&, float i_Timer) {
    if (m_TimerSec) m_TimerSec->SetFormatText(RoundToInt(i_Timer));
    // The exchange is reached only below RedTimer and returns the old flag, so the warning fires
    // on the first such update alone. With RedTimer at 5, a time of 4.6 fires it although the
    // rounded text still reads 5.
    if (i_Timer < tuning().RedTimer && !std::exchange(m_WasFailTimer, true)) fireTimer(k_Fail);
}

void Screen_DeathChair::progressStateUpdatedCallback(DeathChair&, DeathChair::eProgressState i_ProgressState) {
    using enum DeathChair::eProgressState;
    switch (i_ProgressState) {
    case HitToPowerBox: show(m_HintTapToDoor, true); break;
    case AnimationToCutTheCable: show(m_HintTapToDoor, false); break;
    case CutTheCable: show(m_CutTheCable, true); break;
    case AnimationToLock:
        show(m_CutTheCable, false);
        show(m_HandLock, false);
        break;
    case Lock: show(m_HandLock, true); break;
    case AnimationToRemoveHelmet: show(m_HandLock, false); break;
    case RemoveHelmet: show(m_Helmet, true); break;
    case Completed: show(m_Helmet, false); break;
    case Fail:
        // The timer is left out, so the countdown stays up for the trigger below, which fires even
        // if the warning for short time already has.
        for (const Ref<SceneObject>& object : {m_HintTapToDoor, m_CutTheCable, m_HandLock, m_Helmet})
            show(object, false);
        fireTimer(k_Fail);
        break;
    default: break;
    }
}

void Screen_DeathChair::wrongTimerActionCallback(DeathChair&) {
    fireTimer(k_Wrong);
}

void Screen_DeathChair::fireTimer(const char* i_Trigger) const {
    if (m_TimerAnimator) m_TimerAnimator->SetTrigger(i_Trigger);
}

} // namespace Cellblock
