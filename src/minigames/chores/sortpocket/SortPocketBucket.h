#pragma once

#include "minigames/chores/sortpocket/SortPocketThing.h"

namespace Cellblock {

/// A bin for one kind of thing. Its state is whichever of its three looks is showing.
class SortPocketBucket final : public Component {
public:
    enum class eState { Idle, Good, Bad };

    SortPocketThing::eThingType m_ThingType = SortPocketThing::eThingType::Plastic;
    Ref<SceneObject> m_IdleStateGO, m_GoodStateGO, m_BadStateGO;

    eState State() const;
    void SetState(eState i_State);

protected:
    void OnCreate() override { SetState(eState::Idle); }
};

} // namespace Cellblock
