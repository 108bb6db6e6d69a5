/*
 * Opens and closes a screen by looking up game events in its show and hide lists. `OnStart`
 * subscribes until destruction, so a screen that has been disabled still hears the event that
 * opens it. `OpenAnim` and `CloseAnim` share `m_Sequence`: each calls `stopAnims` first, then
 * either starts a timed routine or switches `m_Root` at once.
 */
#include "ui/screens/MenuScreenBaseV2.h"

#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "hub/freerun/FreeRunV2.h"
#include "ui/screens/MenuObject.h"

#include <algorithm>

namespace Cellblock {

void MenuScreenBaseV2::OnStart() {
    // Called once by hand, so that a screen begins in the state that a reset would give it.
    gameResetCallback();
    ListenUntilDestroyed(GameManager::OnLoadRoom, [this] { CheckNewEvent(eTypeEvent::WelcomeRoom); });
    ListenUntilDestroyed(GameManager::OnLevelStarted, &MenuScreenBaseV2::levelStartedCallback);
    ListenUntilDestroyed(GameManager::OnLevelCompleted, &MenuScreenBaseV2::levelCompletedCallback);
    ListenUntilDestroyed(GameManager::OnLevelFailedNoContinue, &MenuScreenBaseV2::levelFailedNoContinueCallback);
    ListenUntilDestroyed(GameManager::OnLevelFailed, &MenuScreenBaseV2::levelFailedCallback);
    ListenUntilDestroyed(GameManager::OnGameReset, &MenuScreenBaseV2::gameResetCallback);
    ListenUntilDestroyed(GameManager::OnLevelContinue, &MenuScreenBaseV2::levelContinueCallback);
    ListenUntilDestroyed(GameManager::OnMiniGameLoaded, &MenuScreenBaseV2::miniGameLoadedCallback);
    ListenUntilDestroyed(FreeRunV2::OnMiniGameLoaded, &MenuScreenBaseV2::freeRunMiniGameLoadedCallback);
}

void MenuScreenBaseV2::CheckNewEvent(eTypeEvent i_Event) {
    // The two lists are checked in turn, so an event found in both opens the screen and then
    // closes it.
    if (std::ranges::count(m_ShowEvents, i_Event)) Open();
    if (std::ranges::count(m_HideEvents, i_Event)) {
        // Recorded before closing, because `CloseAnim` reads it to decide whether to animate.
        m_LastCloseEvent = i_Event;
        Close();
    }
}

void MenuScreenBaseV2::CloseTryAnim() {
    // Replaces whatever event closed the screen last; a `GameReset` left here could suppress the
    // animation.
    m_LastCloseEvent = eTypeEvent::Continue;
    Close();
}

void MenuScreenBaseV2::levelCompletedCallback() {
    CheckNewEvent(eTypeEvent::LevelCompleted);
    // Each completion is checked twice, first as the general event and then by its place in the
    // day. The day's last mission gives `LevelCompleted`, then `LevelCompletedLastDay`.
    CheckNewEvent(GameConfig::Instance().Levels.IsLastMiniGameInDay() ? eTypeEvent::LevelCompletedLastDay
                                                                      : eTypeEvent::LevelCompletedNotLastDay);
}

void MenuScreenBaseV2::miniGameLoadedCallback(const MissionData& i_Mission) {
    openFor(i_Mission.GameType);
}

void MenuScreenBaseV2::freeRunMiniGameLoadedCallback(GameConstants::eMiniGameType i_GameType) {
    openFor(i_GameType);
}

void MenuScreenBaseV2::openFor(GameConstants::eMiniGameType i_GameType) {
    if (m_ShowInLoadMiniGame && std::ranges::count(m_ShowMiniGames, i_GameType)) Open();
}

void MenuScreenBaseV2::OpenAnim() {
    stopAnims();
    // Without a delay, or on an inactive object, the content appears within this call.
    if (Object().IsActiveInHierarchy() && m_DelayToOpen > 0)
        m_Sequence = StartRoutine(openSequence());
    else
        showContent();
}

void MenuScreenBaseV2::CloseAnim() {
    stopAnims();
    // A reset closes the screen at once unless `m_IsResetCloseAnimation` is set; other events
    // leave the choice to `m_IsUseAnimationClose`.
    const bool isAnimated = m_LastCloseEvent != eTypeEvent::GameReset || m_IsResetCloseAnimation;
    if (Object().IsActiveInHierarchy() && isAnimated && m_IsUseAnimationClose)
        m_Sequence = StartRoutine(closeSequence());
    else
        hideContent();
}

Routine MenuScreenBaseV2::openSequence() {
    co_await Seconds{m_DelayToOpen};
    showContent();
}

Routine MenuScreenBaseV2::closeSequence() {
    float longest = 0;
    for (MenuObject* widget : Object().GetAllInChildren<MenuObject>()) {
        widget->StartHideAnimation();
        // The widgets hide side by side, so the wait is the longest time and not the sum: 0.2 and
        // 0.4 seconds make 0.4.
        longest = std::max(longest, widget->FullTimeHide());
    }
    // With no widgets, or only instant ones, the content is hidden without a wait.
    if (longest > 0) co_await Seconds{longest};
    hideContent();
}

void MenuScreenBaseV2::showContent() {
    // The root is switched before the hook runs, here and in `hideContent`, so an override finds
    // the content already in its new state.
    m_Root->SetActive(true);
    OnScreenOpenEnd();
}

void MenuScreenBaseV2::hideContent() {
    m_Root->SetActive(false);
    OnScreenCloseEnd();
}

} // namespace Cellblock
