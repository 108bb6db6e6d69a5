/*
 * Plays the shell table, to win or to lose, one step per run. PlayShell reads the table's state
 * and makes the touch that suits it, and the small wrappers only fix which outcome is meant. They
 * are registered twice, for the level on its own and for the free run. The free run's pair goes to
 * PlayShell while a round is under way, and otherwise hands over to the general free run routines.
 */
#include "play/ShellPlayer.h"

#include "framework/screens/MenuManager.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigames/yard/shell/Screen_Shell.h"
#include "minigames/yard/shell/ShellCup.h"
#include "minigames/yard/shell/ShellMiniGame.h"
#include "play/FreeRunPlayer.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using enum ShellMiniGame::eStateProgression;

Screen_Shell& screen() {
    return *MenuManager::Instance().GetMenuScreen<Screen_Shell>();
}

/// The cup to tap: the one with the ball, or the nearest other one to it.
const ShellCup* cupToTap(const ShellMiniGame& i_Shell, bool i_ToWin) {
    // Takes the first match in the order of the list, skipping empty entries. With the ball under
    // the third cup, winning picks the third and losing the first.
    for (const Ref<ShellCup>& cup : i_Shell.m_Cups)
        if (cup && cup->IsBall() == i_ToWin) return cup.Get();
    return nullptr;
}

Routine tapCup(Finger& i_Finger, const ShellCup& i_Cup) {
    i_Finger.Note("tap a cup");
    co_await i_Finger.React();
    // Worked out after the reaction, so the tap follows a cup that has moved meanwhile, and aims a
    // little above the cup's own position.
    co_await i_Finger.Tap(ScreenPointOf(i_Cup.Object().Position() + Vec3(0, 0.08f, 0)));
}

Routine WinShell(Finger& i_Finger) {
    return PlayShell(i_Finger, true);
}

Routine LoseShell(Finger& i_Finger) {
    return PlayShell(i_Finger, false);
}

/// In the free run: plays the table while its rounds are under way, and otherwise goes where the arrows say.
Routine playFreeRunShell(Finger& i_Finger, bool i_ToWin) {
    const ShellMiniGame* shell = Scene::Find<ShellMiniGame>();
    // With no table in the scene the state counts as CheckFirstMarker, which sends him along the
    // free run's arrows.
    const auto step = shell ? shell->StateProgression() : CheckFirstMarker;
    if (step != CheckFirstMarker && step != WaitMarker && step != Completed)
        co_await PlayShell(i_Finger, i_ToWin);
    else if (i_ToWin)
        co_await WinFreeRun(i_Finger);
    else
        co_await LoseFreeRun(i_Finger);
}

Routine winFreeRunShell(Finger& i_Finger) {
    return playFreeRunShell(i_Finger, true);
}

Routine loseFreeRunShell(Finger& i_Finger) {
    return playFreeRunShell(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Shell, WinShell, LoseShell};
const RegisteredFreeRunPlayer k_FreeRun{GameConstants::eMiniGameType::Shell, winFreeRunShell, loseFreeRunShell};

} // namespace

Routine PlayShell(Finger& i_Finger, bool i_ToWin) {
    const ShellMiniGame* shell = Scene::Find<ShellMiniGame>();
    if (!shell) co_return;
    switch (shell->StateProgression()) {
    case QuestionGreen: co_await i_Finger.Tap("Begin"); break;
    case Question: co_await i_Finger.Tap("No"); break;
    // He places no bid here: he gets up from the table as soon as the button allows it.
    case Bid:
        if (CanTap("Leave")) co_await i_Finger.Tap("Leave");
        break;
    case SelectCup:
        // No matching cup means no touch in this run, and the next one looks again.
        if (const ShellCup* cup = cupToTap(*shell, i_ToWin)) co_await tapCup(i_Finger, *cup);
        break;
    case Vicotry:
        // Both are needed: the button may be in reach before the screen takes input.
        if (screen().m_VictoryData.InputWorks && CanTap("ClaimPlain")) co_await i_Finger.Tap("ClaimPlain");
        break;
    // Between rounds there is nothing to tap, so he walks to the mission's marker, provided that
    // it exists and is showing.
    case CheckFirstMarker:
    case WaitMarker:
    case Completed: {
        const GreenMiniGameController* mission = Scene::Find<GreenMiniGameController>();
        if (mission && mission->m_Marker && mission->m_Marker->Object().IsActiveInHierarchy())
            co_await WalkToMarker(i_Finger, mission->m_Marker);
        break;
    }
    default: break;
    }
}

} // namespace Cellblock
