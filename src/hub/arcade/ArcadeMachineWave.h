#pragma once

#include "framework/Game.h"
#include "framework/config/RangeValue.h"
#include "hub/arcade/ArcadeMachineFighterController.h"

namespace Cellblock {

class ArcadeMachineEnemy;
class ArcadeMachinePlayerController;

/// One wave of the arcade game: a file of enemies, each on a side of its own drawing, who all walk at one speed.
class ArcadeMachineWave final : public Component {
public:
    using AnimationEventData = ArcadeMachineFighterController::AnimationEventData;

    struct SpawnData {
        Ref<SceneObject> SpawnPosition; ///< its local x is where the first enemy starts
        Ref<SceneObject> EnemyRoot;
        ChanceValue BackSpawnChance; ///< of an enemy coming from the other side
        float Offset = 2; ///< metres from one enemy to the next
        Template<ArcadeMachineEnemy> ArcadeMachineEnemyPrefab;
    };

    Event<ArcadeMachineWave&> OnCompleted;

    Ref<SceneObject> m_AttackPosition; ///< its local x is how near the enemies come
    SpawnData m_SpawnData;
    std::vector<Ref<ArcadeMachineEnemy>> m_EnemyBuffer; ///< ready-made enemies, used before new ones are built

    /// Whether none of its enemies is standing.
    bool IsCompleted() const;

    /// Places the enemies, one every second frame.
    void Init(int i_Count, float i_Velocity) { StartRoutine(spawn(i_Count, i_Velocity)); }
    /// Hits everyone within the player's reach on the side that he faces, and returns how many they were.
    int PlayerHit(const ArcadeMachinePlayerController& i_Player, const AnimationEventData& i_Event, Vec3 i_Direction);
    void StopEnemies();

private:
    Routine spawn(int i_Count, float i_Velocity);
    ArcadeMachineEnemy& placeEnemy(Vec3 i_Position);
    void enemyDieCallback();

    std::vector<Ref<ArcadeMachineEnemy>> m_Enemies;
};

} // namespace Cellblock
