/*
 * Keeps a count of colliders inside the volume for each enemy, changed by the enter and exit
 * events, and each update picks the nearest living one from those counts. The camera controller
 * reads the result from CurrentEnemy.
 */
#include "minigames/stealth/hitmaster/HitMasterCameraEnemyTrigger.h"

#include "engine/physics/Collider.h"
#include "framework/config/eTags.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"

namespace Cellblock {
namespace {

constexpr float k_FarthestSqr = 99999; ///< square metres

} // namespace

void HitMasterCameraEnemyTrigger::count(Collider& i_Other, int i_Change) {
    SceneObject& object = i_Other.Object();
    if (!object.HasTag(eTags::HitMasterEnemy)) return;
    HitMasterEnemy* enemy = object.Get<HitMasterEnemy>();
    if (!enemy) return;
    const auto seen =
        std::ranges::find_if(m_Enemies, [enemy](const EnemyData& i_Data) { return i_Data.Enemy == enemy; });
    if (seen != m_Enemies.end()) {
        // An enemy with two colliders inside stays a candidate when one leaves, as his count drops
        // from 2 to 1. At 0 his entry stays and is reused when he returns.
        seen->TriggerCount += i_Change;
    } else {
        m_Enemies.push_back({*enemy, i_Change});
    }
}

void HitMasterCameraEnemyTrigger::OnUpdate() {
    CurrentEnemy = nullptr;
    // Distances are compared squared, which spares the root; the limit is about 316 metres.
    float nearest = k_FarthestSqr;
    const Vec3 here = Object().Position();
    for (const EnemyData& data : m_Enemies) {
        const HitMasterEnemy* enemy = data.Enemy.Get();
        if (!enemy || data.TriggerCount <= 0 || enemy->IsDie()) continue;
        const Vec3 gap = enemy->Object().Position() - here;
        if (const float distance = Dot(gap, gap); distance < nearest) {
            nearest = distance;
            CurrentEnemy = data.Enemy;
        }
    }
}

} // namespace Cellblock
