#pragma once

#include "support/Harness.h"

namespace Cellblock {

/// A machine or a window on which the game has to play just as well.
struct Conditions {
    const char* Name;
    Engine::HarnessOptions Options;
};

inline const std::vector<Conditions> k_HardConditions{
    {"Uneven20Fps", {.Seed = 2, .FrameTime = 1 / 20.f, .FrameJitter = 0.5f}},
    {"Uneven30Fps", {.Seed = 3, .FrameTime = 1 / 30.f, .FrameJitter = 0.5f}},
    {"TallScreen", {.Seed = 4, .WindowSize = {432, 1008}}},
    {"WideScreen", {.Seed = 5, .WindowSize = {768, 1024}}},
};

} // namespace Cellblock
