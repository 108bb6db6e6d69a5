#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider;

/// A contact between two solid colliders, at least one of them on a dynamic body, as one side sees it.
struct Collision {
    Ref<Collider> Other;
    Vec3 Point{0};
    Vec3 Normal{0}; ///< away from the other collider
};

} // namespace Engine
