/*
 * Keeps moving belts stocked with packages and takes off the ones that reach the end. A belt moves
 * its root forward with the packages as children, and lays a new one when the next slot has
 * cleared the start. The controller picks the prefab from a chance and a shared budget of green
 * packages. Laying a green one uses up one of the budget, and a green one that reaches the finish
 * trigger gives it back.
 */
#include "minigames/stealth/stealpackage/ConveyorController.h"
#include "minigames/stealth/stealpackage/ConveyorLine.h"
#include "minigames/stealth/stealpackage/ConveyorLineFinish.h"
#include "minigames/stealth/stealpackage/StealPackageMiniGame.h"
#include "minigames/stealth/stealpackage/StealPackageObject.h"

#include "engine/physics/Collider.h"

namespace Cellblock {

namespace {

StealPackageObject* packageOf(const Collider& i_Collider) {
    return i_Collider.Object().GetInParent<StealPackageObject>();
}

} // namespace

void ConveyorLineFinish::OnTriggerEnter(Collider& i_Other) {
    if (StealPackageObject* package = packageOf(i_Other)) OnPackageFinished.Raise(*package);
}

void ConveyorController::OnEnable() {
    Component::OnEnable();
    for (const Ref<ConveyorLine>& line : m_Lines)
        if (line && line->ConveyorLineFinish)
            Listen(line->ConveyorLineFinish->OnPackageFinished, &ConveyorController::packageFinishedCallback);
}

void ConveyorController::PackageFinished(StealPackageObject& i_Package) {
    if (i_Package.IsGood()) ++m_GreenBoxAmount;
}

const Template<StealPackageObject>& ConveyorController::choose(const ChanceValue& i_Chance) {
    // The budget is read at the first choice, not on enabling. Without a mini game it becomes 0,
    // so only bad packages are laid.
    if (m_GreenBoxAmount < -100)
        m_GreenBoxAmount = m_StealPackageMiniGame ? m_StealPackageMiniGame->GreenBoxCount() : 0;
    if (i_Chance.Value() && m_GreenBoxAmount > 0) {
        --m_GreenBoxAmount;
        return m_Prefabs.GoodPackage;
    }
    return m_Prefabs.BadPackage;
}

void ConveyorController::packageFinishedCallback(StealPackageObject& i_Package) {
    // Counting comes before the destruction because it still reads the package.
    PackageFinished(i_Package);
    i_Package.Object().Destroy();
}

bool ConveyorLine::m_IsCanSpawn() const {
    const Vec3 slot = m_RootMove->TransformPoint(m_SpawnPosition);
    return m_Start->InverseTransformPoint(slot).z > 0;
}

void ConveyorLine::OnStart() {
    Component::OnStart();
    const float finishZ = m_RootMove->InverseTransformPoint(m_Finish->Position()).z;
    // The first slot lies one spacing before the finish. With the finish at 10, the start at 0 and
    // a spacing of 2, the first fill lays packages at 8, 6, 4 and 2.
    m_SpawnPosition = {0, 0, finishZ - m_DeltaSpawn};
    // A spacing of 0 would never leave the start behind.
    if (m_DeltaSpawn <= 0) return;
    while (m_IsCanSpawn()) spawn(true);
}

void ConveyorLine::OnUpdate() {
    m_RootMove->SetPosition(m_RootMove->Position() + m_RootMove->Forward() * (m_Velocity * Time::Delta()));
    if (m_DeltaSpawn <= 0) return;
    while (m_IsCanSpawn()) spawn(false);
}

void ConveyorLine::spawn(bool i_IsInit) {
    const Template<StealPackageObject>& prefab =
        i_IsInit ? m_ConveyorController->GetNewInitPackagePrefab() : m_ConveyorController->GetNewPackagePrefab();
    const Pose pose{m_RootMove->TransformPoint(m_SpawnPosition), m_RootMove->Rotation()};
    Instantiate(prefab, m_RootMove.Get(), pose);
    // The next slot follows from the last one and not from time, so spacing stays equal at any
    // frame rate; a long frame lays several packages.
    m_SpawnPosition.z -= m_DeltaSpawn;
}

} // namespace Cellblock
