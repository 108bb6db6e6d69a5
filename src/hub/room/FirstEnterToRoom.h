#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterBase;
class SimpleShowHIdeObject;

/// What the player says on first seeing his cell.
class FirstEnterToRoom final : public Component {
public:
    /// The sender, and whether the bubble is shown.
    using StateUpdatedEvent = Event<FirstEnterToRoom&, bool>;

    static inline Global<StateUpdatedEvent> OnStateUpdated;

    Ref<CharacterBase> m_Player;
    Ref<SimpleShowHIdeObject> m_Bubble;
    Ref<SceneObject> m_Root; ///< goes onto the player's head
    float m_ShowTime = 5; ///< seconds

    void StartSequence() { StartRoutine(sequence()); }

private:
    Routine sequence();
};

} // namespace Cellblock
