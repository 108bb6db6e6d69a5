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
    if (PoolItemsDefinition.empty()) return;

    SceneObject& poolHolder = Object().AddChild("Pool Holder");
    for (const auto& [type, config] : PoolItemsDefinition) {
        Pool& pool = m_Pools[type];
        pool.Holder = poolHolder.AddChild(EnumName(type));
        const auto prefabs = config.UseList ? config.Prefabs : std::vector{config.Prefab};
        for (int index = 0; index < config.InitialQuantity; ++index)
            for (const Template<SceneObject>& prefab : prefabs)
                if (prefab)
                    pool.Available.emplace_back(
                        buildCopy(prefab, pooledName(type) + std::to_string(index), *pool.Holder));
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
    object->SetPosition(i_Position);
    object->SetActive(true);
    return object;
}

void PoolManagerBase::Queue(ePoolType i_Type, SceneObject& i_Object) {
    const auto entry = m_Pools.find(i_Type);
    if (entry == m_Pools.end()) return;
    Pool& pool = entry->second;

    std::erase(pool.Active, &i_Object);
    if (std::ranges::find(pool.Available, &i_Object, &Ref<SceneObject>::Get) != pool.Available.end()) return;
    pool.Available.emplace_back(i_Object);
    i_Object.SetParent(pool.Holder, eKeep::LocalPose);
    i_Object.SetWorldPose({});
    i_Object.SetName(pooledName(i_Type));
    i_Object.SetActive(false);
}

void PoolManagerBase::OnCoreLoop_Reset() {
    for (auto& [type, pool] : m_Pools) {
        const auto active = std::exchange(pool.Active, {});
        for (auto object = active.rbegin(); object != active.rend(); ++object)
            if (*object) Queue(type, **object);
    }
}

SceneObject* PoolManagerBase::take(ePoolType i_Type) {
    const auto entry = m_Pools.find(i_Type);
    if (entry == m_Pools.end()) return nullptr;
    Pool& pool = entry->second;
    const PoolConfig& config = PoolItemsDefinition.at(i_Type);

    SceneObject* object = nullptr;
    if (pool.Available.empty()) {
        const auto prefab = config.UseList ? GetItem(config.Prefabs, randomIndex(config.Prefabs)) : config.Prefab;
        if (!prefab) return nullptr;
        object = &buildCopy(prefab, pooledName(i_Type), *pool.Holder);
    } else {
        const auto pick =
            config.UseList ? pool.Available.begin() + randomIndex(pool.Available) : pool.Available.end() - 1;
        object = *pick;
        pool.Available.erase(pick);
    }
    pool.Active.emplace_back(object);
    return object;
}

} // namespace Cellblock
