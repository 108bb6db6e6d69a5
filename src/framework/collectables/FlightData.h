#pragma once

#include "engine/core/Curve.h"
#include "framework/Game.h"
#include "framework/config/TweenData.h"

namespace Cellblock {

/// A flight that hops aside, then goes straight to the counter. Sizes and offsets are UI units, durations seconds.
struct LinearFlightData {
    float InitialSizeDeltaAmount = 0;
    float InitialSizeDeltaDuration = 0;
    eEase InitialSizeDeltaEase = eEase::OutQuad;
    Vec3 InitialMoveOffset{0}; ///< z is not used
    eEase InitialMoveEase = eEase::OutQuad;
    float FinalSizeDeltaAmount = 0;
    float FinalSizeDeltaDuration = 0;
    eEase FinalSizeDeltaEase = eEase::OutQuad;
    TweenData FinalAnimData; ///< its duration and ease
};

/// The ring, or the part of one, over which a burst scatters its icons.
struct BurstShapeData {
    float BurstRadius = 0; ///< UI units
    Vec2 BurstOffset{0}; ///< UI units
    float RadiusThickness = 0; ///< fraction of the radius, inwards
    bool IsLimitAngle = false;
    float AngleLimitMin = 0; ///< degrees
    float AngleLimitMax = 0; ///< degrees

    /// A fresh draw of where one icon goes.
    Vec2 RandomOffset() const;
};

/// A flight that scatters, hangs, then goes to the counter. Sizes are UI units, durations seconds.
struct BurstFlightData : BurstShapeData {
    float BurstDuration = 0;
    float BurstSizeDeltaAmount = 0;
    eEase BurstMoveEase = eEase::OutQuad;
    eEase BurstSizeDeltaEase = eEase::OutQuad;
    float WaitSizeDeltaAmount = 0;
    eEase WaitSizeDeltaEase = eEase::OutQuad;
    float WaitSizeDeltaDuration = 0;
    TweenData FinalAnimData; ///< its duration and ease
};

} // namespace Cellblock
