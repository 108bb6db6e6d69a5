#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

/// A smooth line through control points, sampled a fixed number of times a segment.
class CatmullRom2D final {
public:
    /// `i_Resolution` is samples a segment; fewer than 2 throws `std::invalid_argument`.
    CatmullRom2D(int i_Resolution, bool i_ClosedLoop);

    /// Samples anew through these points; none throws `std::invalid_argument`.
    void Update(std::vector<Vec2> i_ControlPoints);
    /// Samples anew with these settings.
    void Update(int i_Resolution, bool i_ClosedLoop);

    /// The samples; none for a single control point. Throws `std::logic_error` before there are control points.
    const std::vector<Vec2>& GetPoisitions() const;
    /// The points that the line passes through.
    const std::vector<Vec2>& GetControlPoints() const;
    /// The length of the sampled line.
    float Distance() const;
    /// The point that far along the sampled line, clamped to its ends.
    Vec2 GetPosition(float i_Distance) const;

    /// The Hermite curve from start to end at `i_T`, 0 to 1.
    static Vec2 Evaluate(Vec2 i_Start, Vec2 i_End, Vec2 i_StartTangent, Vec2 i_EndTangent, float i_T);

private:
    void requireControlPoints() const;
    void generate();

    int m_Resolution = 2;
    bool m_ClosedLoop = false;
    std::vector<Vec2> m_ControlPoints;
    std::vector<Vec2> m_Positions;
};

} // namespace Cellblock
