/*
 * Runs a cycle from a hidden marker through an offer, a walk and the part, back to waiting.
 * Stepping on the marker takes the joystick away and raises OnActivatedMarker; the answer comes
 * back through the static question events, which m_CheckRV ties to this marker. A yes leads over
 * the walk and StartMiniGame to miniGameCompletedCallback, a no straight back to showWhenClear.
 */
#include "minigame/markers/MarkerDay6.h"

#include "framework/util/Bound.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Day6MiniGameMarkerCompletedController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerDay6AdditionalEnterController.h"
#include "minigame/world/ShadowInitController.h"
#include "minigame/world/TriggerGameObject.h"
#include "ui/screens/Screen_MiniGameRV.h"

namespace Cellblock {

void MarkerDay6::OnEnable() {
    if (m_Marker && m_Marker->Trigger())
        Listen(m_Marker->Trigger()->OnTriggerUpdated, &MarkerDay6::triggerUpdatedCallback);
    Listen(Screen_MiniGameRV::OnQuestionYes, &MarkerDay6::questionYesCallback);
    Listen(Screen_MiniGameRV::OnQuestionNo, &MarkerDay6::questionNoCallback);
}

void MarkerDay6::OnStart() {
    if (!m_PlayerMoveController) m_PlayerMoveController = Scene::Find<PlayerMoveController>();
    m_Marker->Object().SetActive(false);
    TryToShowMarker();
}

Routine MarkerDay6::showWhenClear() {
    constexpr int k_SettlingFrames = 5;
    co_await WaitFrames(k_SettlingFrames);
    // With the default of 2.5, a player 2 metres away keeps the marker hidden, and one at exactly
    // 2.5 lets it show.
    while (Distance(m_Marker->Object().Position(), m_PlayerMoveController->Object().Position()) <
           m_DistanceToShowMarker) {
        co_await NextFrame{};
    }
    m_Marker->Show();
}

void MarkerDay6::triggerUpdatedCallback(TriggerGameObject&, bool i_IsHaveTriger, SceneObject&) {
    if (!i_IsHaveTriger) return;
    m_Marker->Hide();
    m_PlayerMoveController->SetInputWorks(false);
    m_PlayerMoveController->SetIdle();
    m_CheckRV = true;
    OnActivatedMarker.Raise(*m_MiniGame);
}

void MarkerDay6::questionYesCallback() {
    // Other markers of this kind hear the same answer. Taking the flag down lets just the one that
    // made the offer go on, and once per offer.
    if (!std::exchange(m_CheckRV, false)) return;
    OnStarted.Raise(*m_MiniGame);
    for (const auto& controller : m_MarkerDay6AdditionalEnterController) {
        if (controller) controller->StartEnterSequence(*m_PlayerMoveController, *m_MiniGame);
    }
    m_PlayerMoveController->StartMove(m_Marker->Target(), true, Bound(*this, &MarkerDay6::arrivedCallback));
}

void MarkerDay6::questionNoCallback() {
    if (!std::exchange(m_CheckRV, false)) return;
    m_PlayerMoveController->SetInputWorks(true);
    TryToShowMarker();
}

void MarkerDay6::arrivedCallback() {
    for (const auto& controller : m_MarkerDay6AdditionalEnterController) {
        if (controller) controller->FinishedEnterSequence(*m_PlayerMoveController, *m_MiniGame);
    }
    m_MiniGame->StartMiniGame(*m_PlayerMoveController, [self = Ref(*this)](auto&, auto i_CompletedType) {
        if (self) self->miniGameCompletedCallback(i_CompletedType);
    });
}

void MarkerDay6::miniGameCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType) {
    // A controller also takes over giving back the joystick and showing the marker again;
    // WalkOutController does both in its teleport step after a win or a gameplay loss.
    if (m_Day6MiniGameMarkerCompletedController) {
        m_Day6MiniGameMarkerCompletedController->MiniGameCompleted(*this, *m_MiniGame, *m_PlayerMoveController,
                                                                   i_CompletedType);
    } else {
        m_PlayerMoveController->SetInputWorks(true);
        if (m_CompletedShadow) m_CompletedShadow->ReInitShadow();
        TryToShowMarker();
    }
    // Raised as soon as the controller returns, which for a win in WalkOutController, with its
    // default delay, is before the victory screen opens.
    OnCompleted.Raise(*m_MiniGame);
}

} // namespace Cellblock
