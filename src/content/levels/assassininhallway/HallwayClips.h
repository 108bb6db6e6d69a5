#pragma once

#include "content/kit/FigureClip.h"

namespace Cellblock {

/// The acts of the hallway's cast.
namespace HallwayClips {

// The player
ClipPtr Lurk();
std::vector<ClipPtr> Tiptoe();
/// Reaches over the shoulder, with the event "EquipKnife".
ClipPtr DrawKnife();
/// Brings the handle down on the victim's head, with the event "KnifeHit".
ClipPtr Bonk();
/// Whistles at the ceiling, with the knife behind his back.
ClipPtr WasNotMe();

// The others
/// Sweeps a baton from side to side, as far ahead as `k_BatonReach`.
std::vector<ClipPtr> Patrol();
inline constexpr float k_BatonReach = 1.15f; ///< metres
ClipPtr TakeNotes();
ClipPtr Whisper();
ClipPtr Startled();
ClipPtr Boast();
ClipPtr Laugh();
/// Both carry something before the face.
ClipPtr Hide();
std::vector<ClipPtr> WalkHidden();

} // namespace HallwayClips

} // namespace Cellblock
