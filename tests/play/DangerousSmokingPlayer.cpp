/*
 * Plays the smoking chore towards a win or a loss. Both entry points run the same routine, which
 * acts on the level state it finds and keeps nothing between calls. They differ in one flag, which
 * decides whether an approaching cop means letting go or pressing.
 */
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/CharacterPlayerDangerousSmoking.h"
#include "minigames/chores/smoking/DangerousSmoking.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {

namespace {

bool isCopComing(const DangerousSmoking& i_Level) {
    constexpr float k_TooNear = 5.6f; ///< metres: his sight, and what he walks while one reacts
    const SceneObject& cop = i_Level.m_Cop->Object();
    const Vec3 toPlayer = i_Level.m_Player->Object().Position() - cop.Position();
    // A positive dot product means the player is within 90 degrees of the cop's nose, so a cop 3 m
    // away with his back turned does not count.
    return Length(toPlayer) < k_TooNear && Dot(cop.Forward(), toPlayer) > 0;
}

Routine holdOrLetGo(Finger& i_Finger, bool i_IsToSmoke, bool i_IsSmoking) {
    // Compares the wish with what the character is doing, not with the finger.
    if (i_IsToSmoke == i_IsSmoking) co_return;
    co_await i_Finger.React();
    if (i_IsToSmoke) {
        co_await i_Finger.Press(ScreenAt(0.7f, 0.25f));
    } else {
        co_await i_Finger.Release();
    }
}

Routine play(Finger& i_Finger, bool i_IsCareful) {
    using enum DangerousSmoking::eStateProgression;
    const DangerousSmoking& level = *Scene::Find<DangerousSmoking>();
    switch (level.StateProgression()) {
    case GotoSmoking: co_await WalkToMarker(i_Finger, level.m_Marker); break;
    case AnimationToTargetSmoking: break;
    case SmokingHint: co_await i_Finger.Tap("GotIt"); break;
    case Smoking:
        // With the cop coming, a careful player gets true != true, so he lets go; a careless one
        // gets true and smokes.
        if (level.CanSmoke())
            co_await holdOrLetGo(i_Finger, isCopComing(level) != i_IsCareful, level.m_Player->IsSmoke());
        break;
    }
}

} // namespace

/// Smokes while the cop is far off or has his back turned.
Routine WinDangerousSmoking(Finger& i_Finger) {
    return play(i_Finger, true);
}

/// Smokes in his face.
Routine LoseDangerousSmoking(Finger& i_Finger) {
    return play(i_Finger, false);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::DangerousSmoking, WinDangerousSmoking,
                                LoseDangerousSmoking};

} // namespace Cellblock
