#pragma once

#include "minigame/world/SimpleShowHIdeObject.h"

namespace Cellblock {

class Cigarette;

/// The packet from which the player takes a cigarette.
class CigaretteBox final : public SimpleShowHIdeObject {
public:
    Ref<Cigarette> CurrentCigarette; ///< the one in use, if any
    Template<Cigarette> m_CigaretteTemplate;
    Ref<SceneObject> m_CigarettePlace; ///< a new cigarette takes this parent and pose

    void SpawnNewCigaretteIfNeed();
    void SpawnNewCigarette();
};

} // namespace Cellblock
