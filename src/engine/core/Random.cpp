/*
 * Turns a 64-bit state into numbers, points and directions. Every draw advances that state through
 * next(), so results depend on the seed and the order of calls. Game and Effects hold separate
 * generators, each created on first use.
 */
#include "engine/core/Random.h"

namespace Engine {

// SplitMix64.
std::uint32_t RandomGenerator::next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((bits ^ bits >> 31) >> 32);
}

int RandomGenerator::Range(int i_Min, int i_Max) {
    const std::int64_t span = std::int64_t(i_Max) - i_Min;
    // Multiplying by the 32-bit draw and dropping 32 bits keeps the step below the span: for
    // Range(0, 6), a draw of 2^31 gives 3 and the largest draw gives 5.
    const auto step = std::int64_t(std::uint64_t(std::abs(span)) * next() >> 32);
    return int(i_Min + (span < 0 ? -step : step));
}

float RandomGenerator::Range(float i_Min, float i_Max) {
    return Lerp(i_Min, i_Max, Value());
}
float RandomGenerator::Value() {
    return float(next() >> 8) / 0xffffff;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * k_Pi);
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float y = Range(-1.f, 1.f), angle = Range(0.f, 2 * k_Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomGenerator& Random::Game() {
    static RandomGenerator s_Generator;
    return s_Generator;
}

RandomGenerator& Random::Effects() {
    static RandomGenerator s_Generator;
    return s_Generator;
}

} // namespace Engine
