#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"
#include "framework/util/EnumName.h"

#include <map>
#include <vector>

namespace Cellblock {

class PoolManager;

BOOST_DEFINE_ENUM_CLASS(ePoolType, CoinUI, CollectableUI, CollectableEarnMessage)

/// One pool's definition.
struct PoolConfig {
    bool UseList = false; ///< a random one of `Prefabs`, rather than `Prefab`
    Template<SceneObject> Prefab;
    std::vector<Template<SceneObject>> Prefabs;
    int InitialQuantity = 0; ///< copies of each template built at the start
};

/// The pools' definitions and holders, by type.
using DictionaryPoolTypeListPoolConfig = std::map<ePoolType, PoolConfig>;
using DictionaryPoolTypeListTransform = std::map<ePoolType, Ref<SceneObject>>;

/// Keeps inactive copies of the repeated UI effects, hands them out, and takes them all back at every reset.
class PoolManagerBase : public Singleton<PoolManager> {
public:
    DictionaryPoolTypeListPoolConfig PoolItemsDefinition;
    /// Per type, the objects handed out, and those waiting inactive under the type's holder.
    std::map<ePoolType, std::vector<Ref<SceneObject>>> ActiveObjects, AvailableObjects;
    /// The parent of every type's holder, "Pool Holder". When a template builds it with a holder for each type, those
    /// holders' children are the pools, and nothing is built at the start.
    Ref<SceneObject> PoolHolder;
    DictionaryPoolTypeListTransform PoolHolderType;

    /// An active object, newly built if the pool is dry; null for a pool with no definition or no template.
    SceneObject* Dequeue(ePoolType i_Type);
    SceneObject* Dequeue(ePoolType i_Type, Vec3 i_Position);
    /// Takes the object back. Giving it back twice is harmless.
    void Queue(ePoolType i_Type, SceneObject& i_Object);

    int ExecutionOrder() const override { return eExecutionOrder::PoolManager; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    virtual void OnCoreLoop_Reset();

private:
    void buildPools();
    void findPools();
    SceneObject* take(ePoolType i_Type);
};

} // namespace Cellblock
