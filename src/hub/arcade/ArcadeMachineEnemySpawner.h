#pragma once

#include "hub/arcade/ArcadeMachineWave.h"

namespace Cellblock {

/// Sends the arcade game's waves, each as soon as the last has fallen, without end.
class ArcadeMachineEnemySpawner final : public Component {
public:
    struct WaveData {
        RangeIntValue Count; ///< enemies in a wave
        RangeValue Velocity; ///< metres a second
    };

    Template<ArcadeMachineWave> m_WavePrefab;
    WaveData m_WaveData;

    void StartSpawn();
    /// The enemies stay where they are.
    void StopSpawnAndWave();
    /// Removes every wave with its enemies.
    void Clear();
    /// Returns how many enemies of the present wave the player's strike hits.
    int PlayerHit(const ArcadeMachinePlayerController& i_Player, const ArcadeMachineWave::AnimationEventData& i_Event,
                  Vec3 i_Direction);

private:
    void spawnWave(float i_Delay);
    void createWave();

    Ref<ArcadeMachineWave> m_LastWave;
    bool m_IsSpawn = false;
};

} // namespace Cellblock
