/*
 * Passes the washed share on to a progress bar, which starts from zero each time the component is
 * enabled.
 */
#pragma once

#include "minigames/chores/changeclothes/CharacterChangeUpCloth.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

/// Shows how much of the bath is done.
class BathProgressBar final : public Component {
public:
    Ref<ProgressBar> m_ProgressBar;

protected:
    void OnEnable() override {
        // The event is raised only while he is being washed, so the bar needs a value before the
        // first one.
        bathProgressUpdatedCallback(0);
        Listen(CharacterChangeUpCloth::OnBathProgressUpdated, &BathProgressBar::bathProgressUpdatedCallback);
    }

private:
    void bathProgressUpdatedCallback(float i_Progress) { m_ProgressBar->SetProgress(i_Progress, false); }
};

} // namespace Cellblock
