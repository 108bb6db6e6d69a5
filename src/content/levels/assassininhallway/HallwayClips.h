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
/// Swings a raised baton before him, within a step of his body.
std::vector<ClipPtr> Patrol();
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
