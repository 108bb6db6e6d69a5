#pragma once

#include "engine/animation/Animator.h"

namespace Cellblock::CleanTheFloorClips {

using Engine::Animator;

/// The sweeper's arms on the brush's handle, and the push of his sweeping while he walks, on an upper-body layer.
void AddSweeping(Animator& io_Sweeper);
/// How a prisoner of the room takes a bump and the clean floor, on the bools and triggers that his rules set.
void AddReactions(Animator& io_Prisoner);

} // namespace Cellblock::CleanTheFloorClips
