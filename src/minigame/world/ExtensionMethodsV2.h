#pragma once

#include "framework/Game.h"

#include <string_view>

namespace Cellblock {

namespace ExtensionMethodsV2 {

/// Destroys the present children late in the frame; those added after the call stay.
void RemoveAllChild(SceneObject& i_Parent);
/// The first object of that name, depth first from the parent itself. An inactive one is searched below, but only
/// matches with `i_Inactive`.
SceneObject* FindByName(SceneObject* i_Parent, std::string_view i_Name, bool i_Inactive);
float DistanceSqr(Vec3 i_Pos01, Vec3 i_Pos02);
/// Turns the vector anticlockwise.
Vec2 RotateBy(Vec2 i_Value, float i_Angle, bool i_UseRadians = false);

} // namespace ExtensionMethodsV2

} // namespace Cellblock
