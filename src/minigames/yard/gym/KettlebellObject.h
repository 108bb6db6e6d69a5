#pragma once

#include "framework/Game.h"

namespace Cellblock {

class InteractiveAnimationBlink;
class NewParentAnimation;

/// The kettlebell on its stand, whose top the lifter carries. Each good tap sparkles over it, and each miss puffs.
class KettlebellObject final : public Component {
public:
    Ref<SceneObject> m_Top; ///< the part that is carried
    Ref<NewParentAnimation> m_NewParentAnimation; ///< on the top
    /// Copied at each good tap, at `m_GoodPoint`'s pose and under its parent.
    Template<> m_GoodPrefab;
    Ref<SceneObject> m_GoodPoint;
    /// Copied at each miss, at `m_FailPoint`'s pose and under this object.
    Template<> m_FailPrefab;
    Ref<SceneObject> m_FailPoint;
    Ref<InteractiveAnimationBlink> m_BlinkAnimation; ///< may be null

    /// Slides the top into the hands.
    void MoveToHands(SceneObject& i_Hands);
    /// Slides the top back onto the stand.
    void MoveDefault();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void goodCallback();
    void failCallback();

    Vec3 m_TopDefaultPosition;
};

} // namespace Cellblock
