#pragma once

#include "framework/Game.h"
#include "minigame/core/MiniGameBase.h"

#include <vector>

namespace Cellblock {

class HitMasterEnemy;
class HitMasterPathPoint;
class HitMasterPlayer;

/// The dream's camera path: its points in order, the one the rig is at or making for, and which of them show. It
/// wakes the thugs of the present point when one of them is hit.
class HitMasterPath final : public Component {
public:
    std::vector<Ref<HitMasterPathPoint>> m_HitMasterPathPoint; ///< in path order

    /// Gathers every point below the path, in order; the template calls it once it has added them.
    void initRefs();

    /// The point at the index; null before the first or past the last.
    HitMasterPathPoint* CurrentPath() const;
    int CurrentIndex() const { return m_CurrentIndex; }
    /// On to the next point, showing every point up to the next fight point.
    void NextPoint();
    /// How the rig should face on reaching the present point: towards what comes after it.
    Quat GetNextPointRotation(Quat i_Default) const;
    /// A fight point's number among the fight points, from CheckPoint_01; NoCheckPoint for any other point.
    MiniGameBase::eCheckPoint HitMasterPathPointToCheckPoint(const HitMasterPathPoint* i_Point) const;
    MiniGameBase::eCheckPoint HitMasterPathPointToCheckPoint() const;
    /// Moves on from the first point to that fight point, hiding those passed over.
    void ActivateCheckPoint(MiniGameBase::eCheckPoint i_Checkpoint);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    HitMasterPathPoint* pointAt(int i_Index) const;
    void enemyDamagedCallback(HitMasterEnemy& i_Enemy, bool i_IsDie);

    int m_CurrentIndex = 0;
    Ref<HitMasterPlayer> m_CharacterPlayer;
};

} // namespace Cellblock
