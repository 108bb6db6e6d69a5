#pragma once

#include "engine/gestures/Stroke.h"

#include <optional>

namespace Engine {

struct StrokeMatch {
    std::optional<StrokePattern> Pattern; ///< the closest one; none if there was no pattern or nothing was drawn
    float Score = 0;
};

/// How alike two drawings are, 0 to 1, whatever their size, place, direction and (for a closed shape) starting point.
/// Rotation counts. The score is absolute: a careless copy scores above 0.725 and another shape below.
float ScoreStroke(const Stroke& i_Stroke, const Stroke& i_Shape);

/// The pattern that scores highest. Touches nothing shared, so it may run on any thread.
StrokeMatch MatchStroke(const Stroke& i_Stroke, const std::vector<StrokePattern>& i_Patterns);

} // namespace Engine
