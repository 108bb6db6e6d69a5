/*
 * Follows the sorting game through its events: the Tutorial step opens the screen, MiniGame swaps
 * the tutorial for the timer, and Completed closes it. The tutorial's button raises OnTutorial,
 * and the game answers by moving on to MiniGame, so the screen does not set the step itself. Each
 * time update rewrites the seconds and may set off the warning.
 */
#include "minigames/chores/sortletters/Screen_SortLetters.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_SortLetters::Open() {
    m_Tutorial.Root->Object().SetActive(true);
    m_TimerScreenData.Root->Object().SetActive(false);
    // Lets the warning play again, as timeUpdatedCallback gives it once per opening.
    m_TimerScreenData.WasDangerAnimation = false;
    Screen_MiniGameBase::Open();
}

void Screen_SortLetters::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(SortLetters::OnStateProgressionUpdated, &Screen_SortLetters::stateProgressionUpdatedCallback);
    Listen(SortLetters::OnTimeUpdated, &Screen_SortLetters::timeUpdatedCallback);
    Listen(m_Tutorial.Button->OnClick, [] { OnTutorial.Raise(); });
}

void Screen_SortLetters::stateProgressionUpdatedCallback(SortLetters&, SortLetters::eStateProgression i_Progression) {
    using enum SortLetters::eStateProgression;
    switch (i_Progression) {
    case Tutorial: Open(); break;
    case MiniGame:
        m_Tutorial.Root->StartHideAnimationAndDisable();
        m_TimerScreenData.Root->Object().SetActive(true);
        break;
    case Completed: Close(); break;
    default: break;
    }
}

void Screen_SortLetters::timeUpdatedCallback(float i_TimeNow, float i_FullTime) {
    TimerScreenData& timer = m_TimerScreenData;
    // Rounds to whole seconds: with 45 allowed and 34.6 played, 10.4 becomes 10, which already
    // warns at the default threshold of 10.
    const int secondsLeft = int(std::nearbyint(std::abs(i_FullTime - i_TimeNow)));
    if (timer.Text) timer.Text->SetFormatText(secondsLeft);
    if (timer.WasDangerAnimation || secondsLeft > timer.DangerAnimationTime) return;
    timer.WasDangerAnimation = true;
    if (timer.Animator) timer.Animator->SetTrigger(k_Fail);
}

} // namespace Cellblock
