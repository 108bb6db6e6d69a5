#pragma once

#include "engine/platform/AudioSource.h"
#include "framework/Game.h"

namespace Cellblock {

/// The soft pop of a pressed button.
std::shared_ptr<const AudioClip> ClickSound();

} // namespace Cellblock
