#pragma once

#include "engine/core/Template.h"
#include "framework/Game.h"
#include "framework/config/RangeValue.h"

namespace Cellblock {

class CutTheFoodTarget;
class CutTheFoodTargetContainer;

/// The conveyor: it lays foods end to end at its start, in runs of ordinary food and runs of tins, carries them along
/// its +z and retires them past its end. Positions are z in its own frame, which its food parent shares.
class CutTheFoodSpawner final : public Component {
public:
    struct SpawnData {
        RangeIntValue SimpleCount; ///< foods in a run of ordinary ones
        RangeIntValue EnemyCount; ///< foods in a run of tins
        int CountNow = 0; ///< left in the present run
        bool IsSimple = true; ///< the present run is of ordinary food
    };

    Engine::Template<CutTheFoodTargetContainer> m_Prefab;
    float m_Velocity = 0; ///< metres a second
    Ref<SceneObject> m_RemovePosition; ///< foods past its z leave the conveyor
    SpawnData m_SpawnData;
    Ref<SceneObject> m_FoodParent;
    bool m_IsSpawn = false;
    int m_CutId = 99;
    std::vector<Ref<CutTheFoodTargetContainer>> m_Targets; ///< on the conveyor, oldest first
    Ref<CutTheFoodTargetContainer> m_LastTarget; ///< the newest, or none

    void StartSpawn();
    void StopSpawn() { m_IsSpawn = false; }
    /// Forgets every food and destroys them all.
    void Clear();
    /// Cuts the oldest food whose cut zone spans the blade, at a point of the world, and gives it; else null.
    CutTheFoodTarget* CreateCut(Vec3 i_KnifePosition);

protected:
    void OnUpdate() override;

private:
    void spawnAt(float i_Position);
    float newestEnd();
};

} // namespace Cellblock
