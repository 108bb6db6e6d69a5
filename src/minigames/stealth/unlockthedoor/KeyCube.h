#pragma once

#include "minigames/stealth/unlockthedoor/Profile.h"

namespace Cellblock {

/// One tooth of a lock's key, which takes one of several shapes. Points are in the world.
class KeyCube final : public Component {
public:
    struct ModelData {
        Ref<SceneObject> Root;
        Profile Points; ///< the top edge, in the tooth's space
    };

    std::vector<ModelData> m_ModelDatas;

    void InitRandomModel();
    /// Whether the point is strictly between the tooth's ends, at any height.
    bool IsPointInside(Vec3 i_Point) const;
    /// The point brought onto the top edge. One that is exactly in line with a corner stays as it is.
    Vec3 GetPointInside(Vec3 i_Point) const;
    /// The first of the highest corners.
    Vec3 GetTopWorldPosition() const;

private:
    /// Empty while no shape is active.
    const Profile& activeProfile() const;
};

} // namespace Cellblock
