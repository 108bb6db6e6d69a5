#pragma once

#include "framework/Game.h"

#include <optional>
#include <vector>

namespace Cellblock {

/// A polyline that a pin rides on: the local positions of objects, by rising x.
using Profile = std::vector<Ref<SceneObject>>;

/// A world point moved along the y axis of the profile's space until it lies on the profile. None unless its x is
/// strictly between those of two neighbouring points.
std::optional<Vec3> RestOnProfile(const Profile& i_Profile, const SceneObject& i_Space, Vec3 i_Point);

} // namespace Cellblock
