#pragma once

#include "engine/gestures/Stroke.h"
#include "engine/ui/Sprite.h"
#include "framework/Game.h"
#include "framework/config/eGestureType.h"

#include <vector>

namespace Cellblock {

/// The gestures that can be drawn.
struct GesturesData {
    struct GestureData {
        using eType = eGestureType;

        eType Type = eType::Universal;
        Sprite Texture; ///< a picture of the gesture
        std::vector<StrokePattern> Patterns;
        int ChanceToSpawn = 0; ///< a weight
        float ScoreToAccept = 0.725f; ///< a stroke must score more than this

        /// Whether one of its patterns has that pattern's id.
        bool IsHavePattern(const StrokePattern& i_Pattern) const;
    };

    std::vector<GestureData> Gestures;

    /// The first record of that type, or null.
    const GestureData* GetGesture(eGestureType i_Type) const;
    /// The first record that has that pattern, or null.
    const GestureData* GetGesture(const StrokePattern& i_Pattern) const;
    /// The records of those types, in that order; types without one are skipped.
    std::vector<const GestureData*> GetGestures(const std::vector<eGestureType>& i_Types) const;
    std::vector<StrokePattern> GetPatterns(const std::vector<eGestureType>& i_Types) const;
};

} // namespace Cellblock
