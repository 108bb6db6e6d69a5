/*
 * Runs one window as a chain of states. `StartMiniGame` takes input from the player and walks him
 * to his place; on arrival the tutorial is announced or passed over, and then the parts play one
 * at a time, each starting the next from its completion callback. A failed part ends the window at
 * once, and running out of parts is the victory.
 */
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"

#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/chores/cleanthewindow/CleanTheWindowParts.h"
#include "minigames/chores/cleanthewindow/Screen_CleanTheWindow.h"

namespace Cellblock {

void CleanTheWindow::OnCreate() {
    // Parts subscribe to touches in their `OnEnable`, so their objects must be active before their
    // turn comes.
    for (const Ref<CleanTheWindowPartBase>& part : m_CleanPartsData.Parts)
        if (part) part->Object().SetActive(true);
}

void CleanTheWindow::OnEnable() {
    MiniGamePartBase::OnEnable();
    Listen(Screen_CleanTheWindow::OnTutorialClosed, &CleanTheWindow::tutorialClosedCallback);
}

void CleanTheWindow::setState(eStateProgression i_State) {
    m_StateProgression = i_State;
    OnStateProgressionUpdated.Raise(*this, i_State);
}

void CleanTheWindow::StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                                   CompletedEvent i_CompletedEvent, bool i_ShowTutorial) {
    m_PlayerData = {i_PlayerMoveController, i_Player};
    m_ShowTutorial = i_ShowTutorial;
    i_PlayerMoveController.SetInputWorks(false);
    setState(eStateProgression::AnimationToTutorial);
    startMiniGame(std::move(i_CompletedEvent));
    if (m_CamerasData.MiniGame) m_CamerasData.MiniGame->Activate();
    i_PlayerMoveController.StartMove(m_PlayerPosition, true, Bound(*this, &CleanTheWindow::arrivedCallback));
}

void CleanTheWindow::arrivedCallback() {
    if (m_ShowTutorial) return setState(eStateProgression::Tutorial);
    // The field is set directly so that no listener hears of a tutorial, yet the guard in
    // `tutorialClosedCallback` still lets the call through.
    m_StateProgression = eStateProgression::Tutorial;
    tutorialClosedCallback();
}

void CleanTheWindow::tutorialClosedCallback() {
    // The event is shared by all windows, so one that isn't waiting in its tutorial must ignore
    // it.
    if (m_StateProgression != eStateProgression::Tutorial) return;
    setState(eStateProgression::MiniGame);
    m_CleanPartsData.Index = -1;
    nextPart();
}

void CleanTheWindow::nextPart() {
    // Starting from -1, three parts give 0, 1 and 2, and the next call gets 3 and wins. An empty
    // list wins at once.
    const int index = ++m_CleanPartsData.Index;
    if (index >= int(m_CleanPartsData.Parts.size())) return completed(eCompletedType::Victory);
    m_CleanPartsData.Parts[std::size_t(index)]->StartMiniGame(*this, [this](bool i_IsVictory) {
        if (i_IsVictory) return nextPart();
        completed(eCompletedType::FailGameplay);
    });
}

void CleanTheWindow::completed(eCompletedType i_CompletedType) {
    setState(eStateProgression::Completed);
    MiniGamePartBase::completed(i_CompletedType);
}

} // namespace Cellblock
