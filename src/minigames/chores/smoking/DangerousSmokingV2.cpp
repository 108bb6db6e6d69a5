#include "minigames/chores/smoking/DangerousSmokingV2.h"

#include "minigame/characters/CharacterController.h"

namespace Cellblock {

Vec3 DangerousSmokingV2::PlayerPosition() const {
    return (m_Player ? m_Player->Object() : Object()).Position();
}

} // namespace Cellblock
