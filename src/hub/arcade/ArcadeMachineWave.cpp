/*
 * Runs one group of enemies from placement to the last death. The spawn routine adds each enemy to
 * m_Enemies, and hits, stops and the completion test work on that list, passing over entries that
 * are gone or dead. A death triggers the completion test, which raises OnCompleted when none of
 * those placed so far is standing.
 */
#include "hub/arcade/ArcadeMachineWave.h"

#include "hub/arcade/ArcadeMachineEnemy.h"
#include "hub/arcade/ArcadeMachinePlayerController.h"
#include "minigame/core/Waits.h"

#include <algorithm>

namespace Cellblock {
namespace {

bool isStanding(const Ref<ArcadeMachineEnemy>& i_Enemy) {
    return i_Enemy && !i_Enemy->IsDie();
}

} // namespace

// An empty list counts as completed too, as it is before the first enemy is placed.
bool ArcadeMachineWave::IsCompleted() const {
    return std::ranges::none_of(m_Enemies, isStanding);
}

int ArcadeMachineWave::PlayerHit(const ArcadeMachinePlayerController& i_Player, const AnimationEventData&,
                                 Vec3 i_Direction) {
    int count = 0;
    for (const Ref<ArcadeMachineEnemy>& enemy : m_Enemies) {
        if (!isStanding(enemy)) continue;
        const float x = enemy->Object().LocalPosition().x;
        const bool isInReach = i_Player.AttackDistance() > std::abs(i_Player.Object().LocalPosition().x - x);
        // The side is judged by the sign of the enemy's local x, not relative to the player. With
        // the player at 0, facing left with a reach of 2, an enemy at -1.5 is hit, while those at
        // 1.5 and at exactly -2 are not.
        const bool isAhead = i_Player.IsLeft() ? x < 0 : x > 0;
        if (!isInReach || !isAhead) continue;
        enemy->Hit(i_Direction);
        ++count;
    }
    return count;
}

void ArcadeMachineWave::StopEnemies() {
    for (const Ref<ArcadeMachineEnemy>& enemy : m_Enemies)
        if (isStanding(enemy)) enemy->StopMove();
}

Routine ArcadeMachineWave::spawn(int i_Count, float i_Velocity) {
    for (int i = 0; i < i_Count; ++i) {
        float x = m_SpawnData.SpawnPosition->LocalPosition().x + float(i) * m_SpawnData.Offset;
        // Mirroring keeps the spacing: a start of 5 and an offset of 2 give 5, 7 and 9, and a
        // successful draw for the second makes it -7.
        if (m_SpawnData.BackSpawnChance.Value()) x = -x;
        const float attackX = m_AttackPosition->LocalPosition().x;

        ArcadeMachineEnemy& enemy = placeEnemy(Object().Position() + x * Object().Right());
        ListenUntilDestroyed(enemy.OnDie, &ArcadeMachineWave::enemyDieCallback);
        enemy.Init(i_Velocity, x > 0 ? attackX : -attackX);
        m_Enemies.emplace_back(enemy);
        co_await WaitFrames(2);
    }
}

ArcadeMachineEnemy& ArcadeMachineWave::placeEnemy(Vec3 i_Position) {
    const Pose pose{i_Position, Quat()};
    for (Ref<ArcadeMachineEnemy>& entry : m_EnemyBuffer) {
        if (!entry) continue;
        // Emptying the slot ensures that a ready-made enemy is handed out only once.
        ArcadeMachineEnemy& enemy = *std::exchange(entry, nullptr);
        enemy.Object().SetWorldPose(pose);
        enemy.Object().SetParent(m_SpawnData.EnemyRoot);
        return enemy;
    }
    return Instantiate(m_SpawnData.ArcadeMachineEnemyPrefab, m_SpawnData.EnemyRoot, pose);
}

void ArcadeMachineWave::enemyDieCallback() {
    if (IsCompleted()) OnCompleted.Raise(*this);
}

} // namespace Cellblock
