/*
 * Offers helpers for clearing and searching an object's children and for simple vector sums.
 */
#include "minigame/world/ExtensionMethodsV2.h"

#include <cmath>

namespace Cellblock {

void ExtensionMethodsV2::RemoveAllChild(SceneObject& i_Parent) {
    for (SceneObject* child : i_Parent.Children()) child->Destroy();
}

SceneObject* ExtensionMethodsV2::FindByName(SceneObject* i_Parent, std::string_view i_Name, bool i_Inactive) {
    if (!i_Parent) return nullptr;
    // Looks at the object's own active flag, so one that is switched on below an inactive parent
    // still matches.
    if (i_Parent->Name() == i_Name && (i_Inactive || i_Parent->IsActiveSelf())) return i_Parent;
    for (SceneObject* child : i_Parent->Children())
        if (SceneObject* found = FindByName(child, i_Name, i_Inactive)) return found;
    return nullptr;
}

float ExtensionMethodsV2::DistanceSqr(Vec3 i_Pos01, Vec3 i_Pos02) {
    // Compare it with a squared limit: points 3 and 4 apart on two axes give 25, not 5.
    return Dot(i_Pos01 - i_Pos02, i_Pos01 - i_Pos02);
}

Vec2 ExtensionMethodsV2::RotateBy(Vec2 i_Value, float i_Angle, bool i_UseRadians) {
    const float radians = i_UseRadians ? i_Angle : i_Angle * k_DegToRad;
    const float cos = std::cos(radians), sin = std::sin(radians);
    // Turning (1, 0) by 90 degrees gives (0, 1), up to rounding.
    return {i_Value.x * cos - i_Value.y * sin, i_Value.x * sin + i_Value.y * cos};
}

} // namespace Cellblock
