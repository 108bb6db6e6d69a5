#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterBase;

/// Takes a character's ragdoll away once its skin has settled, for someone who will never need one.
class CharacterDisablePuppet final : public Component {
public:
    bool m_IsWork = false;
    Ref<CharacterBase> m_Cahracter;

    /// Takes the character on its own object.
    void initRef();

protected:
    void OnStart() override;

private:
    Routine disableRagdoll();
};

} // namespace Cellblock
