/*
 * Drives the level as a fixed chain: walk to the window, wash each pane, walk to the phone, talk,
 * and walk out. Marker triggers, window results, the chat screen and the phone's clip each push it
 * one stage on. The handlers for markers and chat first compare `m_StateProgression` with the
 * stage they belong to, so an event out of turn changes nothing. Input is off while the windows
 * are washed and comes back after the last one, then again when the phone is in the pocket.
 */
#include "minigames/chores/cleanthewindow/Day04CleanTheWindow.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/cleanthewindow/CharacterPhoneCallController.h"
#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "ui/chat/Screen_CallPhone.h"

namespace Cellblock {

namespace {

constexpr std::string_view k_IsOpen = "IsOpen"; ///< the door's bool

void listenToTrigger(Day04CleanTheWindow& io_Level, const Ref<Marker>& i_Marker,
                     void (Day04CleanTheWindow::*i_Handler)(TriggerGameObject&, bool, SceneObject&)) {
    // A marker that is absent or has no trigger is skipped, and its stage then gets no trigger
    // event.
    if (i_Marker && i_Marker->Trigger()) io_Level.Listen(i_Marker->Trigger()->OnTriggerUpdated, i_Handler);
}

} // namespace

void Day04CleanTheWindow::OnEnable() {
    MiniGameBase::OnEnable();
    listenToTrigger(*this, m_CleanTheWindowData.Marker, &Day04CleanTheWindow::windowMarkerCallback);
    listenToTrigger(*this, m_PhoneData.Marker, &Day04CleanTheWindow::phoneMarkerCallback);
    listenToTrigger(*this, m_Exit.Marker, &Day04CleanTheWindow::exitMarkerCallback);
    if (m_PlayerData.CharacterPhoneCallController)
        Listen(m_PlayerData.CharacterPhoneCallController->OnPhoneToPocketFinished,
               &Day04CleanTheWindow::phoneToPocketCallback);
    Listen(Screen_CallPhone::OnChatCompleted, &Day04CleanTheWindow::chatCompletedCallback);
}

void Day04CleanTheWindow::OnStart() {
    MiniGameBase::OnStart();
    // Both markers are already subscribed, so showing them later is all it takes to open their
    // stages.
    m_PhoneData.Marker->Object().SetActive(false);
    m_Exit.Marker->Object().SetActive(false);
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Default, true);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void Day04CleanTheWindow::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    // The shortcut applies to the first walk only.
    if (m_StateProgression == eStateProgression::WalkToWindow)
        SkipToMarker(*this, m_PlayerData.CharacterPlayerRun->Object(), *m_CleanTheWindowData.Marker);
}

void Day04CleanTheWindow::setStateProgression(eStateProgression i_Progression) {
    // Stored before the event is raised, so a listener that reads the state back sees the new one.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day04CleanTheWindow::windowMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToWindow) return;
    // Moving on first makes the guard reject the player's stepping out and in again.
    setStateProgression(eStateProgression::MiniGame);
    m_CleanTheWindowData.Marker->Hide();
    m_CleanTheWindowData.CurrentIndex = -1;
    nextWindow();
}

void Day04CleanTheWindow::nextWindow() {
    // With two windows the calls give 0 and 1, then 2 falls through to the walk to the phone. An
    // empty list goes there directly.
    const int index = ++m_CleanTheWindowData.CurrentIndex;
    if (index < int(m_CleanTheWindowData.CleanTheWindows.size())) {
        m_CleanTheWindowData.CleanTheWindows[std::size_t(index)]->StartMiniGame(
            *m_PlayerData.CharacterPlayerRun, *m_PlayerData.PlayerMoveController,
            [this](MiniGamePartBase&, MiniGamePartBase::eCompletedType i_Type) {
                // Each victory re-enters this method, so the windows are played strictly one after
                // another; a failure breaks the chain and fails the level after its delay.
                if (i_Type == MiniGamePartBase::eCompletedType::Victory) return nextWindow();
                setState(eState::Fail, m_DelayToFail);
            },
            index == 0);
        return;
    }
    setStateProgression(eStateProgression::WalkToPhone);
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Default);
    m_PhoneData.Marker->Object().SetActive(true);
    // Each window switched input off when it started, and it stays off between windows until this
    // point.
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
}

void Day04CleanTheWindow::phoneMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToPhone) return;
    setStateProgression(eStateProgression::Phone);
    WalkToMarkerTarget(*m_PlayerData.PlayerMoveController, *m_PhoneData.Marker,
                       Bound(*this, &Day04CleanTheWindow::phoneArrivedCallback));
}

void Day04CleanTheWindow::phoneArrivedCallback() {
    m_PlayerData.CharacterPhoneCallController->StartPhone();
    // The wait leaves the clip time to bring out the phone before the chat covers the screen.
    Tweens::After(*this, m_PhoneData.DelayToStartChat, &Day04CleanTheWindow::startChat);
}

void Day04CleanTheWindow::startChat() {
    // The screen is opened before it is looked up in the scene below.
    MenuManager::Instance().OpenMenuScreen("Screen_CallPhone");
    const std::shared_ptr<Dialogues>& dialogue = GameConfig::Instance().Levels.GetCurentMiniGame().Dialogue;
    if (Screen_CallPhone* screen = Scene::Find<Screen_CallPhone>(); screen && dialogue) screen->StartChat(dialogue);
}

void Day04CleanTheWindow::chatCompletedCallback(bool, const std::shared_ptr<Dialogues>&) {
    // The chat event belongs to the screen class, not to this call, so one that ends in another
    // stage is ignored.
    if (m_StateProgression != eStateProgression::Phone) return;
    setStateProgression(eStateProgression::WalkToExit);
    m_Exit.Marker->Object().SetActive(true);
    // Only starts the putting away. The exit marker is already visible, but input waits for
    // `phoneToPocketCallback`.
    m_PlayerData.CharacterPhoneCallController->StopPhone();
}

// Reached from the clip's event, by way of the phone controller, so the player can't steer off
// with the phone still in his hand.
void Day04CleanTheWindow::phoneToPocketCallback() {
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
}

void Day04CleanTheWindow::exitMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToExit) return;
    setStateProgression(eStateProgression::Completed);
    // The empty callback means nothing waits for his arrival: the door, the camera and the
    // completion delay all start while he walks.
    WalkToMarkerTarget(*m_PlayerData.PlayerMoveController, *m_Exit.Marker, {});
    if (m_Exit.Door) m_Exit.Door->SetBool(k_IsOpen, true);
    // With no target the camera stops following him as he leaves.
    CameraRoot().SetTarget(CameraRoot::eTargetType::None);
    setState(eState::Completed, m_DelayToCompleted);
}

} // namespace Cellblock
