#pragma once

#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterPlayerBase.h"

namespace Cellblock {

/// A player whom a second animator carries to a door and out of it, for scenes that are animated throughout.
class CharacerPlayerUnlockTheDoor final : public CharacterPlayerBase {
public:
    CELLBLOCK_NESTED_ENUM(AnimatorMoveParameters, GotoDoor, Exit)
    CELLBLOCK_NESTED_ENUM(AnimatorCharacterParameters, Walk, UnlockDoor)

    using GotoDoorFinishedEvent = Event<CharacerPlayerUnlockTheDoor&>;
    GotoDoorFinishedEvent OnGotoDoorFinished;

    Ref<Engine::Animator> m_MoveAnimator;

    void Idle();
    void GotoDoor();
    void GotoExit();
    /// For the event that ends the walk to the door.
    void GotoDoorFinishedCallback();

private:
    void setBool(AnimatorCharacterParameters i_Parameter, bool i_Value);
};

} // namespace Cellblock
