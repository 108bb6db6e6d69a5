#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Engine {

/// One unbroken line, y up. A closed line runs on from its last point to its first.
struct StrokeLine {
    std::vector<Vec2> Points;
    bool IsClosed = false;
};

/// A drawing, in any unit.
struct Stroke {
    std::vector<StrokeLine> Lines;
};

/// A shape to recognise, drawn inside the unit square.
struct StrokePattern {
    std::string Id;
    Stroke Shape;
};

} // namespace Engine
