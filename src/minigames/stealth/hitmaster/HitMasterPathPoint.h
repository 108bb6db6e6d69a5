#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class HitMasterEnemy;
class HitMasterPlayer;

/// A stop of the dream's camera path: where the rig stands, facing as the point does, and the thugs who wait there.
/// A point with thugs is a fight point.
class HitMasterPathPoint final : public Component {
public:
    std::vector<Ref<HitMasterEnemy>> m_Enemies;

    /// Gathers every thug below the point; the template calls it once it has added them.
    void initRefs();

    /// No thug of the point is left standing; always so for a point without thugs.
    bool IsFree() const;
    bool IsCheckPoint() const { return !m_Enemies.empty(); }
    bool HaveEnemy(const HitMasterEnemy& i_Enemy) const;
    /// Sets every thug of the point on the player.
    void ActivateAllEnemy(HitMasterPlayer& i_CharacterPlayer) const;
};

} // namespace Cellblock
