#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class CharacterController;

/// Walks a character along authored points, through whatever is in the way, turning to face each leg.
class CharacterMoveController : public Component {
public:
    using Points = std::vector<Ref<SceneObject>>;

    Ref<CharacterController> m_CharacterController;
    float m_Velocity = 2; ///< metres a second
    float m_RotationVelocity = 225; ///< degrees a second

    /// A path's children in order, or the path itself when it has none.
    static Points PointsOf(SceneObject& i_Path);

    virtual float Velocity() const { return m_Velocity; }
    virtual float RotationVelocity() const { return m_RotationVelocity; }

    /// Walks the path; with `i_FinalRotation` it ends facing as the last point does. A new walk, or being disabled,
    /// ends the one under way without its callback.
    void StartMove(Ref<SceneObject> i_Path, bool i_FinalRotation = true, Action i_OnComplete = {},
                   bool i_IsRun = false);
    virtual void StartMove(const Points& i_Points, bool i_FinalRotation = true, Action i_OnComplete = {},
                           bool i_IsRun = false);

protected:
    void OnDisable() override { m_MoveTweens.Kill(); }

private:
    void appendWalk(const Points& i_Points, bool i_FinalRotation, bool i_IsRun);
    void stopWalkAnimation();

    TweenSequence m_MoveTweens;
    bool m_HaveRunProperty = false; ///< the animator has a run flag
    bool m_WasInitRunProperty = false; ///< that has been looked up
};

} // namespace Cellblock
