/*
 * Switches the parts of the level's screen on and off as the level proceeds. Open sets the
 * starting look, the start button raises OnTapToStart, and three events of BusEnterJail then bring
 * up the welcome text, the walking hint and the closing message in turn.
 */
#include "minigames/yard/busenterjail/Screen_BusEnterToJail.h"

#include "framework/storage/StorageManager.h"
#include "minigames/yard/busenterjail/BusEnterJail.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void Screen_BusEnterToJail::Open() {
    // The parts are reset before the base class opens the screen, so nothing left from an earlier
    // run shows.
    m_TapAndHoldToMove->Object().SetActive(false);
    m_TapToStart->Object().SetActive(true);
    m_WelcomeToNewLife->SetActive(false);
    m_WelcomeTextRoot->Object().SetActive(false);
    // Exactly one of the two roots is active: level 1 gets the first, level 2 and later the other.
    const bool isFirstLevel = StorageManager::Instance().CurrentLevel() == 1;
    m_RootFirstLevel->SetActive(isFirstLevel);
    m_RootNextLevels->SetActive(!isFirstLevel);
    MenuScreenBaseV2::Open();
}

void Screen_BusEnterToJail::DownTapToStart() {
    OnTapToStart.Raise();
    m_TapToStart->StartHideAnimationAndDisable();
}

void Screen_BusEnterToJail::OnEnable() {
    MenuScreenBaseV2::OnEnable();
    Listen(BusEnterJail::OnStartTypeAnimation, &Screen_BusEnterToJail::startTypeAnimationCallback);
    Listen(BusEnterJail::OnAllNameCheckCompleted, &Screen_BusEnterToJail::allNameCheckCompletedCallback);
    Listen(BusEnterJail::OnPlayerEnteredToJail, &Screen_BusEnterToJail::playerEnteredToJailCallback);
}

void Screen_BusEnterToJail::startTypeAnimationCallback() {
    m_WelcomeTextRoot->Object().SetActive(true);
}

void Screen_BusEnterToJail::allNameCheckCompletedCallback() {
    m_TapAndHoldToMove->Object().SetActive(true);
}

void Screen_BusEnterToJail::playerEnteredToJailCallback() {
    m_TapAndHoldToMove->StartHideAnimation();
    m_WelcomeToNewLife->SetActive(true);
}

} // namespace Cellblock
