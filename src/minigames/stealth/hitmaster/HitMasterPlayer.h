#pragma once

#include "framework/Game.h"
#include "minigame/characters/CharacterController.h"

namespace Cellblock {

class CharacterPlayerBase;

/// The dreamer's own body, hidden on the camera rig while he fights. One blow brings it down.
class HitMasterPlayer final : public Component {
public:
    /// The body, and whether it died; raised by the blow that fells it.
    static inline Global<Event<HitMasterPlayer&, bool>> OnDamaged;

    Ref<CharacterPlayerBase> m_CharacterPlayerBase;
    CharacterController::DieForceData m_DieForce;

    bool IsDie() const { return m_IsDie; }
    /// A blow along the direction; a second one is ignored.
    void Hit(Vec3 i_Dir);

private:
    bool m_IsDie = false;
};

} // namespace Cellblock
