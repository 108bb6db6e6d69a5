#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class CharacterCleanTheFloorPrisoner;

/// Something in the room that the brush must not touch. Its collider, tagged `CleanFloorAvoidObject`, is on its own
/// object.
class CleanFloorAvoidObject final : public Component {
public:
    /// For each bump that counts.
    static inline Global<Event<>> OnTriggered;

    std::vector<Ref<CharacterCleanTheFloorPrisoner>> m_AttachedPrisoners; ///< who take offence at a bump
    std::vector<Ref<SceneObject>> m_AnimateObjects; ///< shaken by a bump
    float m_ShakeRotationDuration = 0; ///< seconds
    Vec3 m_ShakeRotationPower; ///< degrees on each axis
    int m_ShakeRotationVibration = 10;
    float m_ShakeRotationRandomness = 90; ///< degrees

    /// The brush has bumped into it.
    void Triggered();
};

} // namespace Cellblock
