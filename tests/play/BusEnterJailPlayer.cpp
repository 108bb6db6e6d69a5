/*
 * Plays the bus arrival one step at a time: each call of WinBusEnterJail reads the level's
 * progression, does what that state needs and returns. It therefore has to be called again until
 * the level is completed, and the finger may stay down from one call to the next.
 */
#include "minigames/yard/busenterjail/BusEnterJail.h"
#include "minigames/yard/busenterjail/BusEnterJailPrisoner.h"
#include "minigames/yard/busenterjail/TabletPaper.h"
#include "minigames/yard/busenterjail/TabletPaperNameRow.h"
#include "play/LevelPlayers.h"

namespace Cellblock {

namespace {

constexpr float k_ReadingTime = 0.9f; ///< seconds

/// Reads the name over the head of the prisoner who waits, and taps it on the list.
Routine checkName(Finger& i_Finger, const BusEnterJail& i_Level) {
    // The pause comes before the search, so the prisoner's state is read after it and not before.
    co_await RealSeconds{k_ReadingTime};
    for (const auto& prisoner : i_Level.m_Prisoners) {
        if (prisoner->State() != BusEnterJailPrisoner::eState::CheckTablet) continue;
        for (const auto& row : i_Level.m_TabletPaper->m_TabletPaperNameRows) {
            if (row->PrisonerName() != prisoner->NamePrisoner()) continue;
            co_await i_Finger.Tap(ScreenPointOf(row->Object().Position()));
            // One tap answers for one prisoner, so the search ends here.
            co_return;
        }
    }
}

} // namespace

Routine WinBusEnterJail(Finger& i_Finger) {
    using enum BusEnterJail::eProgressionState;
    const BusEnterJail& level = *Scene::Find<BusEnterJail>();
    switch (level.ProgressionState()) {
    case WaitBusStop:
        co_await i_Finger.React();
        if (const std::optional<Vec2> start = TapPointOf("TapToStart")) co_await i_Finger.Tap(*start);
        break;
    case CheckPrisoner:
        if (level.m_TabletPaper->State() == TabletPaper::eState::Show) co_await checkName(i_Finger, level);
        break;
    case GotoJail:
        // While he walks under a held finger there is nothing to do. Pressing again is needed only
        // when the finger is up or he has stopped.
        if (i_Finger.IsDown() && level.PlayerPrisoner()->IsWalkState()) break;
        co_await RealSeconds{k_ReadingTime};
        co_await i_Finger.Press(ScreenAt(0.5f, 0.25f));
        break;
    case Completed: co_await i_Finger.Release(); break;
    }
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::BusEnterJail, WinBusEnterJail};

} // namespace Cellblock
