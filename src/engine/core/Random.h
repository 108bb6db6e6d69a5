#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

/// A small seeded generator that gives the same draws on every machine.
class RandomGenerator final {
public:
    /// The same seed gives the same draws.
    explicit RandomGenerator(std::uint64_t i_Seed = 0) : m_State(i_Seed) {}

    /// Excludes the upper end; an empty range gives the lower one.
    int Range(int i_Min, int i_Max);
    /// Includes both ends.
    float Range(float i_Min, float i_Max);
    /// From 0 to 1, both included.
    float Value();
    /// A point in the circle of radius 1, evenly spread.
    Vec2 InsideUnitCircle();
    /// A point in the ball of radius 1, evenly spread.
    Vec3 InsideUnitSphere();
    /// A direction of length 1, evenly spread.
    Vec3 OnUnitSphere();

    /// Puts the list in a random order, each order as likely.
    template <class List>
    void Shuffle(List& io_List) {
        for (int i = int(std::size(io_List)) - 1; i > 0; --i) std::swap(io_List[i], io_List[Range(0, i + 1)]);
    }

private:
    std::uint32_t next();

    std::uint64_t m_State;
};

/// The one generator that the game's rules draw from, seeded when the application starts.
namespace Random {

RandomGenerator& Game();
/// For particles and camera noise, so that what is merely drawn never changes what happens.
RandomGenerator& Effects();

/// Excludes the upper end; an empty range gives the lower one.
inline int Range(int i_Min, int i_Max) {
    return Game().Range(i_Min, i_Max);
}
/// Includes both ends.
inline float Range(float i_Min, float i_Max) {
    return Game().Range(i_Min, i_Max);
}
inline float Value() {
    return Game().Value();
}

} // namespace Random
} // namespace Engine
