/*
 * Finds the segment around a point's x and interpolates its height there, working in the profile's
 * local space.
 */
#include "minigames/stealth/unlockthedoor/Profile.h"

namespace Cellblock {

std::optional<Vec3> RestOnProfile(const Profile& i_Profile, const SceneObject& i_Space, Vec3 i_Point) {
    const Vec3 local = i_Space.InverseTransformPoint(i_Point);
    for (size_t i = 1; i < i_Profile.size(); ++i) {
        const Vec3 from = i_Profile[i - 1]->LocalPosition(), to = i_Profile[i]->LocalPosition();
        // Between corners (0, 1) and (2, 3), a local x of 0.5 is a quarter of the way and gives a
        // y of 1.5.
        if (from.x < local.x && local.x < to.x)
            return i_Space.TransformPoint(WithY(local, Lerp(from.y, to.y, InverseLerp(from.x, to.x, local.x))));
    }
    return {};
}

} // namespace Cellblock
