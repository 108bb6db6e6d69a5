#pragma once

#include "framework/Game.h"

namespace Cellblock {

class DestroySecurityCamera;

/// The screwdriver and the cutters. They rest in the player's hands, and leap to the screw that is held or the cable
/// that was just cut.
class SabotageTools final : public Component {
public:
    Ref<DestroySecurityCamera> m_Level;
    Ref<SceneObject> m_Screwdriver;
    Ref<SceneObject> m_Cutters;

protected:
    void OnLateUpdate() override;

private:
    Pose m_ScrewPose, m_CablePose; ///< where each tool last worked
    float m_AtScrew = 0, m_AtCable = 0; ///< 0 in the hand, 1 at work
    float m_SnipTime = 0; ///< seconds for which the cutters stay
    std::vector<bool> m_WasCut;
};

/// Call it once the level has its player and its cables.
void AddSabotageTools(DestroySecurityCamera& io_Level);

} // namespace Cellblock
