/*
 * Takes the pointer's camera ray into an object's local space, where the object's plane is simply
 * z = 0; without a main camera the result is the local origin.
 */
#include "minigames/stealth/hackpc/ScenePointer.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"

namespace Cellblock {

Vec3 PointerOnPlane(const SceneObject& i_Object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vec3(0);
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const Mat4 toLocal = glm::inverse(i_Object.WorldMatrix());
    // A w of 1 lets the matrix's translation move the origin; a w of 0 keeps it off the direction.
    const Vec3 origin(toLocal * Vec4(ray.Origin, 1)), direction(toLocal * Vec4(ray.Direction, 0));
    const float reach = std::abs(origin.z / direction.z);
    return origin + direction * reach;
}

} // namespace Cellblock
