#pragma once

#include "framework/Game.h"

namespace Cellblock {

class NewParentAnimation;

/// The bat, which leaves its rack for the player's hand and goes back to it.
class BaseballBat final : public Component {
public:
    Ref<Cellblock::NewParentAnimation> NewParentAnimation;

    /// Back onto the rack.
    void MoveToDefaultPosition();

protected:
    void OnStart() override { m_OldParent = Object().Parent(); }

private:
    Ref<SceneObject> m_OldParent;
};

} // namespace Cellblock
