/*
 * Wins the door level by walking to the marker, closing the tutorial and sliding the finger across
 * the lock. Each call handles the step it finds, and pick stays with one lock for a whole sweep or
 * until that lock stops working.
 */
#include "minigames/stealth/unlockthedoor/OpenCylindre.h"
#include "minigames/stealth/unlockthedoor/UnlockSystem.h"
#include "minigames/stealth/unlockthedoor/UnlockTheDoor.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

bool isAllGreen(const UnlockSystem& i_Lock) {
    return std::ranges::all_of(i_Lock.m_OpenCylindresData.Cylindres,
                               [](const Ref<OpenCylindre>& i_Pin) { return i_Pin->IsWin(); });
}

Routine pick(Finger& i_Finger, Ref<UnlockSystem> i_Lock) {
    constexpr float k_Speed = 0.25f; ///< screen widths a second
    co_await i_Finger.React();
    co_await i_Finger.Press(ScreenAt(0.85f, 0.25f));
    for (const float x : {0.1f, 0.9f}) {
        const Vec2 end = ScreenAt(x, 0.25f);
        // From 0.85 to 0.1 is 0.75 of the width, 3 seconds at this speed without rests; the way
        // back to 0.9 takes 3.2. Once the lock stops working, both loops fall through to the
        // release.
        while (i_Lock->IsWork() && Distance(i_Finger.Position(), end) > 1) {
            co_await i_Finger.MoveTowards(end, k_Speed);
            while (i_Lock->IsWork() && isAllGreen(*i_Lock)) co_await NextFrame{};
        }
    }
    co_await i_Finger.Release();
}

} // namespace

/// Slides each key slowly to and fro, and rests whenever all the pins are green.
Routine WinUnlockTheDoor(Finger& i_Finger) {
    using enum UnlockTheDoor::eStateProgression;
    const UnlockTheDoor& level = *Scene::Find<UnlockTheDoor>();
    const Ref<UnlockSystem> lock = level.CurrentUnlockSystem();
    if (level.StateProgression() == GotoDoor) {
        co_await WalkToMarker(i_Finger, level.m_Marker);
    } else if (level.StateProgression() == Idle) {
        co_await i_Finger.Tap("GotIt");
    } else if (lock && lock->IsWork()) {
        co_await pick(i_Finger, lock);
    }
}

// No losing routine is given, so this level can only be won.
const RegisteredPlayer k_Player{GameConstants::eMiniGameType::UnlockTheDoor, WinUnlockTheDoor};

} // namespace Cellblock
