#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

/// A smooth line through control points, sampled a fixed number of times a segment.
class CatmullRom2D final {
public:
    struct CatmullRomPoint {
        Vec2 position{0};
    };

    /// `i_Resolution` is samples a segment; fewer than 2 throws `std::invalid_argument`.
    CatmullRom2D(int i_Resolution, bool i_ClosedLoop);
    /// Through the objects' local x and y. Fewer than 3 objects, or fewer than 2 samples a segment, throws
    /// `std::invalid_argument`.
    CatmullRom2D(const std::vector<Ref<SceneObject>>& i_ControlPoints, int i_Resolution, bool i_ClosedLoop);

    /// Samples anew through these points; none throws `std::invalid_argument`.
    void Update(std::vector<Vec2> i_ControlPoints);
    /// The same through the objects' local x and y.
    void Update(const std::vector<Ref<SceneObject>>& i_ControlPoints);
    /// Samples anew with these settings.
    void Update(int i_Resolution, bool i_ClosedLoop);

    /// The samples; none for a single control point. Throws `std::logic_error` before there are control points.
    const std::vector<Vec2>& GetPoisitions() const;
    /// The same samples as records.
    const std::vector<CatmullRomPoint>& GetPoints() const;
    /// The sample at each control point.
    const std::vector<CatmullRomPoint>& GetControlPoints() const;
    /// The length of the sampled line.
    float Distance() const;
    /// The point that far along the sampled line, clamped to its ends.
    Vec2 GetPosition(float aDistance) const;
    /// Traces the line through the debug front, which draws nothing in the game. Throws `std::logic_error` before
    /// there are samples.
    void DrawSpline(Color i_Color) const;

    /// The Hermite curve from start to end at `i_T`, 0 to 1.
    static CatmullRomPoint Evaluate(Vec2 i_Start, Vec2 i_End, Vec2 i_StartTangent, Vec2 i_EndTangent, float i_T);

private:
    void requireControlPoints() const;
    void generate();

    int resolution = 2;
    bool closedLoop = false;
    std::vector<CatmullRomPoint> splinePoints;
    std::vector<Vec2> splinePositions;
    std::vector<CatmullRomPoint> splinePointsControlPoints;
    std::vector<Vec2> controlPoints;
};

} // namespace Cellblock
