#include "minigames/chores/sortletters/Day05SortLetters.h"
#include "minigames/chores/sortletters/Letter.h"
#include "minigames/chores/sortletters/SortLetters.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

/// Flicks the finger across the middle of the screen, to the right or to the left.
Routine swipe(Finger& i_Finger, bool i_IsRight) {
    const float side = i_IsRight ? 1.f : -1.f;
    co_await i_Finger.React();
    co_await i_Finger.Drag(ScreenAt(0.5f - 0.2f * side, 0.45f), ScreenAt(0.5f + 0.2f * side, 0.45f));
}

/// Sends the top letter where it belongs, or where it does not.
Routine play(Finger& i_Finger, bool i_IsRight) {
    const Day05SortLetters& level = *Scene::Find<Day05SortLetters>();
    const SortLetters& part = *level.m_SortLetterData.SortLetters;
    if (level.StateProgression() == Day05SortLetters::eStateProgression::WalkToSort) {
        co_await WalkToMarker(i_Finger, level.m_SortLetterData.Marker);
        co_return;
    }
    switch (part.StateProgression()) {
    case SortLetters::eStateProgression::Tutorial: co_await i_Finger.Tap("GotIt"); break;
    case SortLetters::eStateProgression::MiniGame:
        if (part.m_Letters.empty()) break;
        co_await swipe(i_Finger, part.m_Letters.back()->IsRedMark() == i_IsRight);
        break;
    default: co_await NextFrame{};
    }
}

} // namespace

/// Walks to the desk and shreds the red letters and keeps the clean ones.
Routine WinDay5SortLetters(Finger& i_Finger) {
    return play(i_Finger, true);
}

/// Sends every letter the wrong way, until the time is up.
Routine LoseDay5SortLetters(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::Day5SortLetters, WinDay5SortLetters, LoseDay5SortLetters};

} // namespace Cellblock
