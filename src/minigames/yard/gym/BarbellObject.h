#pragma once

#include "framework/Game.h"

namespace Cellblock {

class NewParentAnimation;

/// The barbell on its rack, whose bar the lifter takes.
class BarbellObject final : public Component {
public:
    Ref<SceneObject> m_Top; ///< the bar
    Ref<NewParentAnimation> m_NewParentAnimation; ///< on the bar

    /// Slides the bar into the hands.
    void MoveToHands(SceneObject& i_Hands);
    /// Slides the bar back onto the rack, to this object's own pose.
    void MoveDefault();
};

} // namespace Cellblock
