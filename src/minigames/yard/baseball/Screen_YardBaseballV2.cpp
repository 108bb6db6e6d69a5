/*
 * Shows the batting UI for rounds begun through a marker or a GreenMiniGameController. The start
 * events record which round that is, and progression events of any other round are dropped. The
 * screen opens with the hint, swaps it for the reticle, and closes when the round completes.
 */
#include "minigames/yard/baseball/Screen_YardBaseballV2.h"

#include "engine/ui/Button.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/MarkerDay6.h"
#include "ui/input/BaseballAim.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_YardBaseballV2::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(MarkerDay6::OnStarted, &Screen_YardBaseballV2::markerStartedCallback);
    Listen(MiniGameBase::OnMiniGameStart, &Screen_YardBaseballV2::greenStartedCallback);
    Listen(Baseball::OnStateProgressionUpdated, &Screen_YardBaseballV2::stateProgressionUpdatedCallback);
    Listen(m_AimHintData.Button->OnClick, [this] { OnAimHintClosed.Raise(*this); });
}

void Screen_YardBaseballV2::markerStartedCallback(Day6MiniGamePartBase& i_Part) {
    // A part of another kind casts to null, which also forgets the round recorded before.
    m_Baseball = dynamic_cast<Baseball*>(&i_Part);
}

void Screen_YardBaseballV2::greenStartedCallback(MiniGameBase& i_MiniGame) {
    const auto* green = dynamic_cast<GreenMiniGameController*>(&i_MiniGame);
    if (!green) return;
    // Here a part of another kind leaves the recorded round as it was.
    if (auto* round = dynamic_cast<Baseball*>(green->m_Day6MiniGamePartBase.Get())) m_Baseball = round;
}

void Screen_YardBaseballV2::stateProgressionUpdatedCallback(Baseball& i_Baseball,
                                                            Baseball::eStateProgression i_Progression) {
    // The progression event is shared by all rounds; without this test a level's own round would
    // open this screen too.
    if (m_Baseball.Get() != &i_Baseball) return;
    using enum Baseball::eStateProgression;
    switch (i_Progression) {
    case StartHint:
        Open();
        // The reticle stays hidden behind the hint until Aim starts it.
        m_BaseballAim->Hide();
        m_AimHintData.Root->Object().SetActive(true);
        break;
    case CloseStartHint: m_AimHintData.Root->StartHideAnimationAndDisable(); break;
    case Aim: m_BaseballAim->StartAim(); break;
    case Strike: m_BaseballAim->Hide(); break;
    case Completed: Close(); break;
    default: break;
    }
}

} // namespace Cellblock
