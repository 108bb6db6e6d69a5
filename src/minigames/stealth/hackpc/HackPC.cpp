/*
 * Runs the break-in as a chain of callbacks: the walk to the seat leads to the camera turn, the
 * camera turn starts the first puzzle, and each solved puzzle starts the next. m_StateProgression
 * gates the results, so a report from a puzzle or the clock counts only while the puzzles play.
 * The puzzles call back into the light and timer methods here as they go.
 */
#include "minigames/stealth/hackpc/HackPC.h"

#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"
#include "minigames/stealth/hackpc/HackPCTimer.h"

namespace Cellblock {

void HackPC::OnEnable() {
    MiniGamePartBase::OnEnable();
    if (m_TimerData.HackPCTimer) Listen(m_TimerData.HackPCTimer->OnCompleted, &HackPC::timerCompletedCallback);
}

void HackPC::OnStart() {
    MiniGamePartBase::OnStart();
    if (m_AttentionLight) m_AttentionLight->SetActive(false);
    // Puzzles begin hidden; each one's StartMiniGame shows it when its turn comes.
    for (const Ref<HackPCMiniGameBase>& miniGame : m_MiniGames)
        if (miniGame) miniGame->Object().SetActive(false);
    if (m_TimerData.HackPCTimer) m_TimerData.HackPCTimer->Object().SetActive(false);
}

void HackPC::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void HackPC::StartMiniGame(CharacterController& i_Player, PlayerMoveController& i_PlayerMoveController,
                           CompletedEvent i_CompletedEvent) {
    m_PlayerData = {i_PlayerMoveController, i_Player};
    i_PlayerMoveController.SetInputWorks(false);
    setStateProgression(eStateProgression::AnimationCamera);
    // The base gets the handler before the walk starts, since everything up to the result hangs on
    // the arrival callback.
    startMiniGame(std::move(i_CompletedEvent));
    i_PlayerMoveController.StartMove(m_PlayerPosition, true, Bound(*this, &HackPC::arrivedCallback));
}

void HackPC::arrivedCallback() {
    activateCamera(m_CamerasData.MiniGame, Bound(*this, &HackPC::cameraReachedCallback));
}

void HackPC::cameraReachedCallback() {
    setStateProgression(eStateProgression::MiniGames);
    // nextMiniGame counts up before it reads, so -1 makes puzzle 0 the first.
    m_MiniGameIndex = -1;
    nextMiniGame();
}

void HackPC::nextMiniGame() {
    ++m_MiniGameIndex;
    if (m_MiniGameIndex < int(m_MiniGames.size())) {
        // The handler holds a Ref and tests it, because a puzzle reports after a delay.
        m_MiniGames[std::size_t(m_MiniGameIndex)]->StartMiniGame(*this, [owner = Ref<HackPC>(*this)](bool i_IsVictory) {
            if (owner) owner->miniGameCompletedCallback(i_IsVictory);
        });
        return;
    }
    // Reached once the index passes the last puzzle: with two puzzles, 0 and 1 play and 2 ends up
    // here.
    if (m_StateProgression != eStateProgression::MiniGames) return;
    if (m_TimerData.HackPCTimer) m_TimerData.HackPCTimer->IsWork = false;
    completed(eCompletedType::Victory);
}

void HackPC::miniGameCompletedCallback(bool i_IsVictory) {
    // The clock can run out during a solved puzzle's delay; the late report is then dropped and
    // the result stays a failure.
    if (m_StateProgression != eStateProgression::MiniGames) return;
    if (i_IsVictory) return nextMiniGame();
    completed(eCompletedType::FailGameplay);
}

void HackPC::timerCompletedCallback() {
    if (m_StateProgression == eStateProgression::MiniGames) completed(eCompletedType::FailGameplay);
}

void HackPC::ShowAttentionLight() {
    if (m_AttentionLight) m_AttentionLight->SetActive(true);
}

void HackPC::ShowTimer() {
    if (m_TimerData.HackPCTimer)
        m_TimerData.HackPCTimer->Init(m_TimerData.Time, m_TimerData.DangerTime, m_TimerData.AttentionAdd);
}

void HackPC::ShowTopTimer() {
    if (m_TimerData.HackPCTimer) m_TimerData.HackPCTimer->ShowTop();
}

void HackPC::TimerAttention() {
    m_HapticData.Attention.Haptic();
    if (m_TimerData.HackPCTimer) m_TimerData.HackPCTimer->StartAttentionAnimation();
}

void HackPC::completed(eCompletedType i_CompletedType) {
    // The state changes first, so that any later report fails the MiniGames check.
    setStateProgression(eStateProgression::Completed);
    if (i_CompletedType != eCompletedType::Victory) {
        m_HapticData.Fail.Haptic();
        if (m_TimerData.HackPCTimer) m_TimerData.HackPCTimer->ShowActivated();
        // Starts at 1 because puzzle 0, the log-in, stays up as the desktop.
        for (std::size_t i = 1; i < m_MiniGames.size(); ++i)
            if (m_MiniGames[i]) m_MiniGames[i]->Object().SetActive(false);
    }
    MiniGamePartBase::completed(i_CompletedType);
}

} // namespace Cellblock
