/*
 * Builds inactive copies ahead of need and moves them between a waiting and an active list per
 * type. At awakening the pools are either built from the definitions or found among existing
 * children. `take` moves an object to the active list, `Queue` moves it back, and a reset queues
 * whatever is still active. A type without an entry in `PoolHolderType` is refused in both
 * directions.
 */
#include "framework/services/PoolManagerBase.h"

#include "framework/core/GameManagerBase.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

namespace {

std::string pooledName(ePoolType i_Type) {
    return EnumName(i_Type) + " Pool ";
}

SceneObject& buildCopy(const Template<SceneObject>& i_Template, std::string i_Name, SceneObject& i_Holder) {
    SceneObject& copy = Instantiate(i_Template, &i_Holder);
    // Stays off until `Dequeue` has finished with it, which lets a position be set first.
    copy.SetActive(false);
    copy.SetName(std::move(i_Name));
    return copy;
}

template <class List>
int randomIndex(const List& i_List) {
    return Random::Range(0, static_cast<int>(i_List.size()));
}

} // namespace

void PoolManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    // Ready-made pools are kept only if the holder has one child per definition: three definitions
    // and two children mean a rebuild. With no definitions, `findPools` merely clears the maps.
    if (!PoolItemsDefinition.empty() &&
        (!PoolHolder || PoolHolder->ChildCount() != static_cast<int>(PoolItemsDefinition.size())))
        buildPools();
    else
        findPools();
}

void PoolManagerBase::buildPools() {
    // Goes from the last child to the first, so a removal does not shift the indices still to
    // come. All children of this object go, not just an old holder.
    for (int index = Object().ChildCount() - 1; index >= 0; --index) Object().Child(index).DestroyNow();
    ActiveObjects.clear();
    AvailableObjects.clear();
    PoolHolderType.clear();
    PoolHolder = Object().AddChild("Pool Holder");
    for (const auto& [type, config] : PoolItemsDefinition) {
        SceneObject& holder = PoolHolder->AddChild(EnumName(type));
        PoolHolderType[type] = holder;
        std::vector<Ref<SceneObject>>& available = AvailableObjects[type];
        const auto prefabs = config.UseList ? config.Prefabs : std::vector{config.Prefab};
        // The quantity holds for each template: 3 with two templates builds six copies, and both
        // templates use the numbers 0 to 2 in their names. An empty template is skipped.
        for (int index = 0; index < config.InitialQuantity; ++index)
            for (const Template<SceneObject>& prefab : prefabs)
                if (prefab) available.emplace_back(buildCopy(prefab, pooledName(type) + std::to_string(index), holder));
        // The bare lookup inserts an empty list for the type.
        ActiveObjects[type];
    }
}

void PoolManagerBase::findPools() {
    ActiveObjects.clear();
    AvailableObjects.clear();
    PoolHolderType.clear();
    for (const auto& [type, config] : PoolItemsDefinition) {
        SceneObject* holder = FindDeepChild(&Object(), EnumName(type));
        // Leaves the type out of `PoolHolderType`, so it can neither be dequeued nor queued.
        if (!holder) continue;
        PoolHolderType[type] = *holder;
        std::vector<Ref<SceneObject>>& available = AvailableObjects[type];
        for (SceneObject* child : holder->Children())
            if (child != PoolHolder.Get()) available.emplace_back(*child);
        ActiveObjects[type];
    }
}

void PoolManagerBase::OnEnable() {
    Singleton::OnEnable();
    Listen(GameManagerBase::OnGameReset, &PoolManagerBase::OnCoreLoop_Reset);
}

SceneObject* PoolManagerBase::Dequeue(ePoolType i_Type) {
    SceneObject* object = take(i_Type);
    if (object) object->SetActive(true);
    return object;
}

SceneObject* PoolManagerBase::Dequeue(ePoolType i_Type, Vec3 i_Position) {
    SceneObject* object = take(i_Type);
    if (!object) return nullptr;
    // Set before activation, so the object is never active at its former place.
    object->SetPosition(i_Position);
    object->SetActive(true);
    return object;
}

void PoolManagerBase::Queue(ePoolType i_Type, SceneObject& i_Object) {
    const auto holder = PoolHolderType.find(i_Type);
    if (holder == PoolHolderType.end()) return;
    std::vector<Ref<SceneObject>>& available = AvailableObjects[i_Type];

    std::erase(ActiveObjects[i_Type], &i_Object);
    // Without this check an object given back twice would be listed twice and could be handed to
    // two users at once.
    if (std::ranges::find(available, &i_Object, &Ref<SceneObject>::Get) != available.end()) return;
    available.emplace_back(i_Object);
    i_Object.SetParent(holder->second, eKeep::LocalPose);
    i_Object.SetWorldPose({});
    i_Object.SetName(pooledName(i_Type));
    i_Object.SetActive(false);
}

void PoolManagerBase::OnCoreLoop_Reset() {
    for (auto& [type, objects] : ActiveObjects) {
        // `Queue` erases from the same active list, so the loop walks a copy taken out beforehand;
        // walking the live list would invalidate its iterators.
        const auto active = std::exchange(objects, {});
        // The reverse order restores the waiting list. If C, B, A wait and are taken from the end,
        // the active list is A, B, C; queued backwards they wait as C, B, A again.
        for (auto object = active.rbegin(); object != active.rend(); ++object)
            if (*object) Queue(type, **object);
    }
}

SceneObject* PoolManagerBase::take(ePoolType i_Type) {
    const auto holder = PoolHolderType.find(i_Type);
    const auto config = PoolItemsDefinition.find(i_Type);
    if (holder == PoolHolderType.end() || !holder->second || config == PoolItemsDefinition.end()) return nullptr;
    std::vector<Ref<SceneObject>>& available = AvailableObjects[i_Type];

    SceneObject* object = nullptr;
    if (available.empty()) {
        const PoolConfig& pool = config->second;
        const auto prefab = pool.UseList ? GetItem(pool.Prefabs, randomIndex(pool.Prefabs)) : pool.Prefab;
        // Leaves before either list has changed.
        if (!prefab) return nullptr;
        object = &buildCopy(prefab, pooledName(i_Type), *holder->second);
    } else {
        // A single-template pool takes the last object, which moves no others; a list pool picks
        // at random, so that its templates mix.
        const auto pick = config->second.UseList ? available.begin() + randomIndex(available) : available.end() - 1;
        object = *pick;
        available.erase(pick);
    }
    // Recorded here for both forms of `Dequeue`, since a reset only recovers what this list holds.
    ActiveObjects[i_Type].emplace_back(object);
    return object;
}

} // namespace Cellblock
