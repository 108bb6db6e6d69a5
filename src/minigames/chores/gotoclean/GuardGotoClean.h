#pragma once

#include "framework/util/EnumName.h"
#include "minigame/characters/CharacterWithSkin.h"

namespace Cellblock {

class SimpleShowHIdeObject;

/// The guard who sends the player to his chore: he points the way, with a bubble over his head.
class GuardGotoClean final : public CharacterWithSkin {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Pointing)
    CELLBLOCK_NESTED_ENUM(eAnimatorEvents, PoiningFinished)

    Ref<SimpleShowHIdeObject> m_Emoji;

    /// Calls back when the pointing clip says it is done.
    void StartPointingAnimation(Action i_OnComplePoining);
    void AnimationEvent(const std::string& i_Name) override;

protected:
    void OnStart() override;

private:
    Action m_OnComplePoining;
};

} // namespace Cellblock
