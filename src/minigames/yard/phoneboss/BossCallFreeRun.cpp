/*
 * Plays the boss's call as a timed routine and turns the chat's result into the part's result.
 * `StartMiniGame` sets `m_IsWork` before the routine starts, and `completed` clears it, so chat
 * results count only between the two.
 */
#include "minigames/yard/phoneboss/BossCallFreeRun.h"

#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/screens/MenuManager.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/core/Waits.h"
#include "ui/chat/Screen_CallPhone.h"

namespace Cellblock {

void BossCallFreeRun::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    Listen(Screen_CallPhone::OnChatCompleted, &BossCallFreeRun::chatCompletedCallback);
}

void BossCallFreeRun::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    m_IsWork = true;
    StartRoutine(call());
}

Routine BossCallFreeRun::call() {
    co_await WaitIfPositive(m_DelayToActivateCamera);
    if (m_Camera) m_Camera->SetEnabled(true);
    co_await WaitIfPositive(m_DelayToActivateCall);
    m_Player->Animator().SetBool(k_Phone, true);
    co_await WaitIfPositive(m_DelayToActivateChat);

    auto& menus = MenuManager::Instance();
    menus.OpenMenuScreen("Screen_CallPhone");
    // Looked up after opening, since the chat is started on the screen itself.
    auto* screen = menus.GetMenuScreen<Screen_CallPhone>();
    const MissionData& mission = GameConfig::Instance().Levels.GetCurentMiniGame();
    if (screen && mission.BossCallData.Dialogue) screen->StartChat(mission.BossCallData.Dialogue);
}

void BossCallFreeRun::chatCompletedCallback(bool i_IsWon, const std::shared_ptr<Dialogues>&) {
    // The chat event is global and may come from another call, so it is ignored unless this part
    // is running.
    if (!m_IsWork) return;
    m_Player->Animator().SetBool(k_Phone, false);
    completed(i_IsWon ? eCompletedType::Victory : eCompletedType::FailGameplay);
}

void BossCallFreeRun::completed(eCompletedType i_CompletedType) {
    Day6MiniGamePartBase::completed(i_CompletedType);
    m_IsWork = false;
}

} // namespace Cellblock
