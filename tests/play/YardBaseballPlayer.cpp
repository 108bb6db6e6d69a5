/*
 * Plays the yard's baseball, both as a level of its own and within the free run. Every entry point
 * ends in playRound, and the target type passed down decides the outcome: Good targets to win, Bad
 * ones to lose. Each call reads the state again and does what that step needs.
 */
#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "minigames/yard/baseball/Baseball.h"
#include "minigames/yard/baseball/Day3Baseball.h"
#include "play/BaseballPlayer.h"
#include "play/FreeRunPlayer.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using eTargetType = BaseballTargetBase::eTargetType;

/// The middle of the first standing target of the kind, as the reticle should cover it.
std::optional<Vec2> aimAt(const Baseball& i_Part, eTargetType i_Type) {
    for (const Ref<BaseballTargetBase>& target : i_Part.Targets()) {
        if (!target || target->IsDie() || target->TargetType() != i_Type) continue;
        // The hit box is aimed at where there is one, else the target's own position.
        const SceneObject* box = target->Object().FindChild("HitBox");
        const Vec3 point = Camera::Main()->WorldToScreenPoint(box ? box->Position() : target->Object().Position());
        // The finger has to stay below the target by 0.35 of the screen's width, in pixels: 189 on
        // a screen 540 wide.
        return Vec2(point) - Vec2(0, 0.35f * Display::Size().x);
    }
    return {};
}

/// Puts the finger down low, carries the reticle onto the target and lets go.
Routine swingAt(Finger& i_Finger, const Baseball& i_Part, eTargetType i_Type) {
    i_Finger.Note("aim");
    // The aim is taken once, before the press, and does not follow a target that moves afterwards.
    const std::optional<Vec2> finger = aimAt(i_Part, i_Type);
    // With no such target left standing, the finger never goes down.
    if (!finger) co_return;
    co_await i_Finger.React();
    co_await i_Finger.Press(ScreenAt(0.5f, 0.12f));
    co_await i_Finger.MoveTo(*finger, 1.2f);
    co_await i_Finger.React();
    co_await i_Finger.Release();
}

/// Does what the round's step asks for.
Routine playRound(Finger& i_Finger, const Baseball& i_Part, eTargetType i_Type) {
    using enum Baseball::eStateProgression;
    // The state is read again after the tap, so a round that has moved on to aiming gets its swing
    // in the same call.
    if (i_Part.StateProgression() == StartHint) co_await i_Finger.Tap("GotIt");
    if (i_Part.StateProgression() == AnimationToAim || i_Part.StateProgression() == Aim)
        co_await swingAt(i_Finger, i_Part, i_Type);
}

Routine play(Finger& i_Finger, eTargetType i_Type) {
    const Day3Baseball& level = *Scene::Find<Day3Baseball>();
    switch (level.StateProgression()) {
    case Day3Baseball::eStateProgression::GotoMarker: co_await WalkToMarker(i_Finger, level.m_BaseballMarker); break;
    case Day3Baseball::eStateProgression::GotoMiniGame: break;
    case Day3Baseball::eStateProgression::MiniGame: co_await playRound(i_Finger, *level.m_Baseball, i_Type); break;
    }
}

Routine playFreeRun(Finger& i_Finger, eTargetType i_Type) {
    // Until a round is under way, the free run's own routines lead the player; from then on the
    // round is played directly.
    if (const Baseball* part = BaseballRoundUnderWay())
        co_await playRound(i_Finger, *part, i_Type);
    else
        co_await (i_Type == eTargetType::Good ? WinFreeRun : LoseFreeRun)(i_Finger);
}

Routine winFreeRunBaseball(Finger& i_Finger) {
    return playFreeRun(i_Finger, eTargetType::Good);
}

Routine loseFreeRunBaseball(Finger& i_Finger) {
    return playFreeRun(i_Finger, eTargetType::Bad);
}

/// Walks to the plate and knocks down the rivals one by one.
Routine WinYardBaseball(Finger& i_Finger) {
    return play(i_Finger, eTargetType::Good);
}

/// Hits a friend.
Routine LoseYardBaseball(Finger& i_Finger) {
    return play(i_Finger, eTargetType::Bad);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::YardBaseball, WinYardBaseball, LoseYardBaseball};
const RegisteredFreeRunPlayer k_FreeRun{GameConstants::eMiniGameType::YardBaseball, winFreeRunBaseball,
                                        loseFreeRunBaseball};

} // namespace

const Baseball* BaseballRoundUnderWay() {
    for (const Baseball* part : Scene::FindAll<Baseball>()) {
        using enum Baseball::eStateProgression;
        // A part that has not begun or is already over does not count, so callers get null between
        // rounds.
        if (part->StateProgression() != Init && part->StateProgression() != Completed) return part;
    }
    return nullptr;
}

// Lets other players win a round that they have found themselves, without the walk to the marker.
Routine PlayBaseballRound(Finger& i_Finger, const Baseball& i_Part) {
    return playRound(i_Finger, i_Part, eTargetType::Good);
}
} // namespace Cellblock
