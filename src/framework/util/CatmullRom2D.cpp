/*
 * Samples a smooth curve through control points and finds positions along it. Each change of
 * points or settings ends in generate, which replaces the stored samples; the getters, Distance
 * and GetPosition then only read them. Settings may come first: without control points generate
 * stores no samples, and the list getters throw until points arrive. Those getters return
 * references to the member lists, so a later Update changes what their holders see.
 */
#include "framework/util/CatmullRom2D.h"

#include "framework/util/Debug.h"

#include <stdexcept>

namespace Cellblock {
namespace {

// Each reference must still have its object, as it is read without a test.
std::vector<Vec2> localPoints(const std::vector<Ref<SceneObject>>& i_Objects) {
    std::vector<Vec2> points;
    for (const Ref<SceneObject>& object : i_Objects) points.emplace_back(object->LocalPosition());
    return points;
}

} // namespace

CatmullRom2D::CatmullRom2D(int i_Resolution, bool i_ClosedLoop) {
    Update(i_Resolution, i_ClosedLoop);
}

CatmullRom2D::CatmullRom2D(const std::vector<Ref<SceneObject>>& i_ControlPoints, int i_Resolution, bool i_ClosedLoop)
    : resolution(i_Resolution), closedLoop(i_ClosedLoop) {
    // Three points are this constructor's own minimum; the Update it calls accepts a single one.
    if (i_Resolution <= 1 || i_ControlPoints.size() < 3)
        throw std::invalid_argument("Catmull Rom Error: Too few control points or resolution too small");
    Update(localPoints(i_ControlPoints));
}

void CatmullRom2D::Update(std::vector<Vec2> i_ControlPoints) {
    if (i_ControlPoints.empty()) throw std::invalid_argument("Invalid control points");
    controlPoints = std::move(i_ControlPoints);
    generate();
}

void CatmullRom2D::Update(const std::vector<Ref<SceneObject>>& i_ControlPoints) {
    Update(localPoints(i_ControlPoints));
}

void CatmullRom2D::Update(int i_Resolution, bool i_ClosedLoop) {
    // Tested before anything is stored, so a refused call keeps the old settings and samples.
    if (i_Resolution <= 1) throw std::invalid_argument("Invalid Resolution. Make sure it's >= 1");
    resolution = i_Resolution;
    closedLoop = i_ClosedLoop;
    generate();
}

const std::vector<Vec2>& CatmullRom2D::GetPoisitions() const {
    requireControlPoints();
    return splinePositions;
}

const std::vector<CatmullRom2D::CatmullRomPoint>& CatmullRom2D::GetPoints() const {
    requireControlPoints();
    return splinePoints;
}

const std::vector<CatmullRom2D::CatmullRomPoint>& CatmullRom2D::GetControlPoints() const {
    requireControlPoints();
    return splinePointsControlPoints;
}

float CatmullRom2D::Distance() const {
    float length = 0;
    for (std::size_t index = 1; index < splinePositions.size(); ++index)
        length += Length(splinePositions[index] - splinePositions[index - 1]);
    return length;
}

Vec2 CatmullRom2D::GetPosition(float aDistance) const {
    requireControlPoints();
    float rest = aDistance;
    for (std::size_t index = 1; index < splinePositions.size(); ++index) {
        const float step = Length(splinePositions[index] - splinePositions[index - 1]);
        // With steps of 3 and 4 and a distance of 5, 2 is left for the second step, which gives
        // its middle. The strict comparison passes over a step of length 0 when nothing is left to
        // go, so no range of length 0 is interpolated there.
        if (rest < step) return Lerp(splinePositions[index - 1], splinePositions[index], InverseLerp(0, step, rest));
        rest -= step;
    }
    // An open line through one point has no samples, so the point itself is the answer.
    return splinePositions.empty() ? controlPoints.front() : splinePositions.back();
}

void CatmullRom2D::DrawSpline(Color i_Color) const {
    if (controlPoints.empty()) throw std::logic_error("Spline not initialized!");
    for (std::size_t index = 1; index < splinePositions.size(); ++index)
        Debug::DrawLine(splinePositions[index - 1], splinePositions[index], i_Color);
}

CatmullRom2D::CatmullRomPoint CatmullRom2D::Evaluate(Vec2 i_Start, Vec2 i_End, Vec2 i_StartTangent, Vec2 i_EndTangent,
                                                     float i_T) {
    const float square = i_T * i_T;
    const float cube = square * i_T;
    return {(2 * cube - 3 * square + 1) * i_Start + (cube - 2 * square + i_T) * i_StartTangent +
            (3 * square - 2 * cube) * i_End + (cube - square) * i_EndTangent};
}

void CatmullRom2D::requireControlPoints() const {
    if (controlPoints.empty()) throw std::logic_error("Spline not Initialized!");
}

void CatmullRom2D::generate() {
    const int count = static_cast<int>(controlPoints.size());
    // Tangents need neighbours outside the list. With 4 points, a closed loop turns index -1 into
    // 3 and 5 into 1; an open line repeats its end points, so -1 gives 0 and 4 gives 3.
    const auto point = [&](int i_Index) {
        return controlPoints[static_cast<std::size_t>(closedLoop ? (i_Index + count) % count
                                                                 : std::clamp(i_Index, 0, count - 1))];
    };

    splinePoints.clear();
    splinePositions.clear();
    splinePointsControlPoints.assign(controlPoints.size(), {});
    const int segments = closedLoop ? count : count - 1;
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 start = point(segment);
        const Vec2 end = point(segment + 1);
        // Half the way between the neighbours on both sides of the start. The segment before gets
        // the same value as its end tangent, so the line keeps its direction across the joint.
        const Vec2 startTangent = (end - point(segment - 1)) / 2.f;
        const Vec2 endTangent = (point(segment + 2) - start) / 2.f;
        // Only the last segment samples its own end; the others leave it to the next one.
        const auto steps = static_cast<float>(segment == segments - 1 ? resolution - 1 : resolution);
        // At a resolution of 4 an inner segment samples 0, 0.25, 0.5 and 0.75, the last one 0,
        // 1/3, 2/3 and 1. The minimum resolution of 2 keeps the divisor above 0.
        for (int sample = 0; sample < resolution; ++sample) {
            const CatmullRomPoint at =
                Evaluate(start, end, startTangent, endTangent, static_cast<float>(sample) / steps);
            if (sample == 0) splinePointsControlPoints[std::size_t(segment)] = at;
            splinePoints.push_back(at);
            splinePositions.push_back(at.position);
        }
    }
    // The last point of an open line starts no segment, so its record is the final sample.
    if (!closedLoop && count > 1) splinePointsControlPoints.back() = splinePoints.back();
    if (count == 1) splinePointsControlPoints.front() = {controlPoints.front()};
}

} // namespace Cellblock
