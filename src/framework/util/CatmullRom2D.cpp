#include "framework/util/CatmullRom2D.h"

#include <stdexcept>

namespace Cellblock {

CatmullRom2D::CatmullRom2D(int i_Resolution, bool i_ClosedLoop) {
    Update(i_Resolution, i_ClosedLoop);
}

void CatmullRom2D::Update(std::vector<Vec2> i_ControlPoints) {
    if (i_ControlPoints.empty()) throw std::invalid_argument("Invalid control points");
    m_ControlPoints = std::move(i_ControlPoints);
    generate();
}

void CatmullRom2D::Update(int i_Resolution, bool i_ClosedLoop) {
    if (i_Resolution <= 1) throw std::invalid_argument("Invalid Resolution. Make sure it's >= 1");
    m_Resolution = i_Resolution;
    m_ClosedLoop = i_ClosedLoop;
    generate();
}

const std::vector<Vec2>& CatmullRom2D::GetPoisitions() const {
    requireControlPoints();
    return m_Positions;
}

const std::vector<Vec2>& CatmullRom2D::GetControlPoints() const {
    requireControlPoints();
    return m_ControlPoints;
}

float CatmullRom2D::Distance() const {
    float length = 0;
    for (std::size_t index = 1; index < m_Positions.size(); ++index)
        length += Length(m_Positions[index] - m_Positions[index - 1]);
    return length;
}

Vec2 CatmullRom2D::GetPosition(float i_Distance) const {
    requireControlPoints();
    float rest = i_Distance;
    for (std::size_t index = 1; index < m_Positions.size(); ++index) {
        const float step = Length(m_Positions[index] - m_Positions[index - 1]);
        if (rest < step) return Lerp(m_Positions[index - 1], m_Positions[index], InverseLerp(0, step, rest));
        rest -= step;
    }
    return m_Positions.empty() ? m_ControlPoints.front() : m_Positions.back();
}

Vec2 CatmullRom2D::Evaluate(Vec2 i_Start, Vec2 i_End, Vec2 i_StartTangent, Vec2 i_EndTangent, float i_T) {
    const float square = i_T * i_T;
    const float cube = square * i_T;
    return (2 * cube - 3 * square + 1) * i_Start + (cube - 2 * square + i_T) * i_StartTangent +
           (3 * square - 2 * cube) * i_End + (cube - square) * i_EndTangent;
}

void CatmullRom2D::requireControlPoints() const {
    if (m_ControlPoints.empty()) throw std::logic_error("Spline not Initialized!");
}

void CatmullRom2D::generate() {
    const int count = static_cast<int>(m_ControlPoints.size());
    const auto point = [&](int i_Index) {
        return m_ControlPoints[static_cast<std::size_t>(m_ClosedLoop ? (i_Index + count) % count
                                                                     : std::clamp(i_Index, 0, count - 1))];
    };

    m_Positions.clear();
    const int segments = m_ClosedLoop ? count : count - 1;
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 start = point(segment);
        const Vec2 end = point(segment + 1);
        const Vec2 startTangent = (end - point(segment - 1)) / 2.f;
        const Vec2 endTangent = (point(segment + 2) - start) / 2.f;
        // Only the last segment samples its own end; the others leave it to the next one.
        const auto steps = static_cast<float>(segment == segments - 1 ? m_Resolution - 1 : m_Resolution);
        for (int sample = 0; sample < m_Resolution; ++sample)
            m_Positions.push_back(Evaluate(start, end, startTangent, endTangent, static_cast<float>(sample) / steps));
    }
}

} // namespace Cellblock
