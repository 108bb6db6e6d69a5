/*
 * Lets a run of `DangerousSmokingV2` drive the screen: its steps open it, swap the panels and
 * close it, and its progress event fills the bar. In the other direction only the hint's button
 * reports, through `OnHintSmokingClosed`. The button does not hide the hint itself; the part
 * answers with the `MiniGame` step, and that does.
 */
#include "minigames/chores/smoking/Screen_DangerousSmokingV2.h"

#include "engine/ui/Button.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

void Screen_DangerousSmokingV2::Open() {
    // Without this the bar would open with the last run's share, until the first progress event.
    m_ProgressBar->SetProgress(0, false);
    m_SmokingGameplay->Object().SetActive(false);
    m_SmokingHint->Object().SetActive(false);
    Screen_MiniGameBase::Open();
}

void Screen_DangerousSmokingV2::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_HintCloseButton->OnClick, [this] { OnHintSmokingClosed.Raise(*this); });
    Listen(DangerousSmokingV2::OnStateProgressionUpdated, &Screen_DangerousSmokingV2::stateProgressionUpdatedCallback);
    Listen(DangerousSmokingV2::OnSmokingProgressionUpdated,
           [this](DangerousSmokingV2&, float i_Progress) { m_ProgressBar->SetProgress(i_Progress, false); });
}

void Screen_DangerousSmokingV2::stateProgressionUpdatedCallback(DangerousSmokingV2&,
                                                                DangerousSmokingV2::eStateProgression i_Step) {
    using enum DangerousSmokingV2::eStateProgression;
    switch (i_Step) {
    case AnimationToTutorial: Open(); break;
    case Tutorial:
        m_SmokingHint->Object().SetActive(true);
        m_SmokingHint->StartShowAnimation();
        break;
    case MiniGame:
        m_SmokingHint->StartHideAnimationAndDisable();
        m_SmokingGameplay->Object().SetActive(true);
        m_SmokingGameplay->StartShowAnimation();
        break;
    case Completed: Close(); break;
    // `WaitStart` ends up here right after `Completed` and changes nothing.
    default: break;
    }
}

} // namespace Cellblock
