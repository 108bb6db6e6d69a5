#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

class CharacterBase;
class NavMeshAgentMoveController;
class StoragePC;

/// The walking cop of the storage room: he goes to the computer every few seconds, which then shows the PIN while he
/// stands there, and wanders off between visits.
class StorageCop final : public Component {
public:
    struct DelayData {
        float First = 7; ///< real seconds before the first visit
        float Rest = 3; ///< real seconds at a wandering point
        float PC = 4; ///< real seconds at the computer
    };

    Ref<CharacterBase> m_Character;
    Ref<NavMeshAgentMoveController> m_MoveController;
    DelayData m_DelayData;
    Ref<SceneObject> m_PC; ///< where he stands at the computer
    Ref<SceneObject> m_RandomPoints; ///< its children are where he wanders
    Ref<StoragePC> m_StoragePC;

    /// Stops everything and shouts at the target.
    void StartScream(Ref<SceneObject> i_Target);

protected:
    void OnStart() override;

private:
    void moveToPC();
    void arrivedAtPC();
    void moveToRandomPoint();
    void arrivedAtRandomPoint();
    /// The one pending walk, after real seconds; the action runs before it begins.
    void scheduleMove(float i_Delay, void (StorageCop::*i_Move)(), Action i_BeforeMove = {});

    Tween m_DelayToMoveTween;
};

} // namespace Cellblock
