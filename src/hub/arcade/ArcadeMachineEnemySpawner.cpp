/*
 * Runs a chain of waves: `createWave` listens for the completion of its wave, and that asks
 * `spawnWave` for the next. `StopSpawnAndWave` breaks the chain by clearing the flag, which
 * `createWave` reads only once the delay is over, so a wave that is already scheduled does not
 * appear.
 */
#include "hub/arcade/ArcadeMachineEnemySpawner.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {
namespace {

constexpr float k_DelayToNextWave = 0.05f; ///< seconds

} // namespace

void ArcadeMachineEnemySpawner::StartSpawn() {
    m_IsSpawn = true;
    spawnWave(0);
}

void ArcadeMachineEnemySpawner::StopSpawnAndWave() {
    m_IsSpawn = false;
    if (m_LastWave) m_LastWave->StopEnemies();
}

void ArcadeMachineEnemySpawner::Clear() {
    for (SceneObject* child : Object().Children()) child->Destroy();
    // With no present wave, `PlayerHit` returns 0 instead of asking one that is being destroyed.
    m_LastWave = nullptr;
}

int ArcadeMachineEnemySpawner::PlayerHit(const ArcadeMachinePlayerController& i_Player,
                                         const ArcadeMachineWave::AnimationEventData& i_Event, Vec3 i_Direction) {
    return m_LastWave ? m_LastWave->PlayerHit(i_Player, i_Event, i_Direction) : 0;
}

void ArcadeMachineEnemySpawner::spawnWave(float i_Delay) {
    Tweens::After(*this, i_Delay, &ArcadeMachineEnemySpawner::createWave);
}

void ArcadeMachineEnemySpawner::createWave() {
    if (!m_IsSpawn) return;
    m_LastWave = Instantiate(m_WavePrefab, &Object(), Object().WorldPose());
    m_LastWave->Object().SetActive(true);
    const int count = m_WaveData.Count.Value();
    const float velocity = m_WaveData.Velocity.Value();
    m_LastWave->Init(count, velocity);
    ListenUntilDestroyed(m_LastWave->OnCompleted, [this] { spawnWave(k_DelayToNextWave); });
}

} // namespace Cellblock
