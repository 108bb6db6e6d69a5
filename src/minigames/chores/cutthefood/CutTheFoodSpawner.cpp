/*
 * Keeps a row of foods moving along +z and finds the one under the blade when the knife asks for a
 * cut. StartSpawn lays the first food; after that each update lays at most one more, once the
 * newest has moved past z 0, and retires at most one from the front of the list. Stopping ends the
 * laying alone: foods already down keep moving and can still be cut.
 */
#include "minigames/chores/cutthefood/CutTheFoodSpawner.h"

#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/chores/cutthefood/CutTheFoodTargetContainer.h"

namespace Cellblock {

void CutTheFoodSpawner::StartSpawn() {
    m_SpawnData.IsSimple = true;
    m_SpawnData.CountNow = m_SpawnData.SimpleCount.Value();
    m_IsSpawn = true;
    spawnAt(m_LastTarget ? newestEnd() : 0);
}

void CutTheFoodSpawner::Clear() {
    m_LastTarget = nullptr;
    StopSpawn();
    m_Targets.clear();
    if (m_FoodParent) ExtensionMethodsV2::RemoveAllChild(*m_FoodParent);
}

CutTheFoodTarget* CutTheFoodSpawner::CreateCut(Vec3 i_KnifePosition) {
    const float blade = Object().InverseTransformPoint(i_KnifePosition).z;
    for (const Ref<CutTheFoodTargetContainer>& container : m_Targets) {
        CutTheFoodTarget* target = container ? container->Current() : nullptr;
        // Both ends are exclusive. A cut moves the finish mark to the blade, so the belt has to
        // carry the food on before the next cut can hit it.
        if (!target || target->CutStart() >= blade || blade >= target->CutFinish()) continue;
        target->Cut(i_KnifePosition, m_CutId++);
        return target;
    }
    return nullptr;
}

void CutTheFoodSpawner::OnUpdate() {
    // Laid before the move below, so the new food takes this frame's step with its neighbour and
    // no gap opens between them.
    if (m_IsSpawn && m_LastTarget && m_LastTarget->Object().LocalPosition().z > 0) spawnAt(newestEnd());
    const float step = m_Velocity * Time::Delta();
    for (const Ref<CutTheFoodTargetContainer>& container : m_Targets)
        if (container) container->Object().SetLocalPosition(container->Object().LocalPosition() + Vec3(0, 0, step));
    if (m_Targets.empty() || !m_RemovePosition) return;
    const Ref<CutTheFoodTargetContainer> oldest = m_Targets.front();
    if (oldest && oldest->Object().LocalPosition().z <= m_RemovePosition->LocalPosition().z) return;
    if (oldest) oldest->Object().SetActive(false);
    m_Targets.erase(m_Targets.begin());
}

void CutTheFoodSpawner::spawnAt(float i_Position) {
    CutTheFoodTargetContainer& container = Engine::Instantiate(m_Prefab, m_FoodParent.Get());
    m_LastTarget = container;
    if (m_SpawnData.IsSimple)
        container.InitRandomSimple();
    else
        container.InitEnemy();
    SceneObject& object = container.Object();
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    const CutTheFoodTarget* current = container.Current();
    // With a position of -0.3 and a start offset of 0.4 the container goes to -0.7, which brings
    // its start mark back to -0.3.
    object.SetLocalPosition({0, 0, i_Position - (current ? current->OffsetStart() : 0)});
    object.SetActive(true);
    m_Targets.emplace_back(container);
    // A count of 3 lays three foods and then switches the kind; a drawn count of 0 still lays one.
    if (--m_SpawnData.CountNow > 0) return;
    m_SpawnData.IsSimple = !m_SpawnData.IsSimple;
    m_SpawnData.CountNow = (m_SpawnData.IsSimple ? m_SpawnData.SimpleCount : m_SpawnData.EnemyCount).Value();
}

float CutTheFoodSpawner::newestEnd() {
    const CutTheFoodTarget* current = m_LastTarget->Current();
    return m_LastTarget->Object().LocalPosition().z + (current ? current->OffsetFinish() : 0);
}

} // namespace Cellblock
