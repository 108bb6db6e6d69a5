#pragma once

#include "engine/platform/AudioSource.h"
#include "framework/Game.h"

namespace Cellblock {

/// The soft pop of a pressed button.
std::shared_ptr<const AudioClip> ClickSound();

/// The tune under the whole game: a bouncy oom-pah of bass and xylophone over a light shaker, which loops without a
/// seam.
std::shared_ptr<const AudioClip> MusicLoop();

/// A cartoon puff, for something that bursts apart.
std::shared_ptr<const AudioClip> PuffSound();

/// A hollow cartoon bonk, for walking into something.
std::shared_ptr<const AudioClip> BonkSound();

} // namespace Cellblock
