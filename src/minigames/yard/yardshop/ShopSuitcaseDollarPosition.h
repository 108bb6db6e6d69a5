#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ShopDollar;
class ShopZoneBlink;

/// One stack of the suitcase: bills of one value, of which only the top one can be taken. However many it holds, it
/// shows two bills at most: the top one and the one below it.
class ShopSuitcaseDollarPosition final : public Component {
public:
    Ref<Cellblock::ShopZoneBlink> ShopZoneBlink;
    int m_DollarCost = 1; ///< coins a bill
    Ref<SceneObject> m_FirstDollarPosition; ///< where the top bill lies
    Ref<SceneObject> m_DollarSpawnPosition; ///< where laid-out bills fly in from
    int m_MaxAnimationCount = 5; ///< bills seen flying in at most, however many come
    float m_SpawnSpeed = 5; ///< metres a second
    float m_BackSpeed = 1; ///< metres a second
    float m_DeltaSpawn = 0.1f; ///< seconds between two flying bills
    Ref<ShopDollar> m_FirstDollar;
    Ref<ShopDollar> m_SecondDollar;

    int DollarCost() const { return m_DollarCost; }
    int Amount() const { return m_Amount; }

    /// Adds the bills at once, and shows a few of them flying in from the point at metres a second.
    void AddAmount(int i_Count, Vec3 i_From, float i_Speed);
    /// The same, from the spawn point at the spawn speed.
    void AddSpawnAmount(int i_Count);
    /// The top bill, which leaves the stack; null when there is none on top.
    ShopDollar* GetAndRemoveFirstDollar();
    /// Empties the stack.
    void Clear();
    /// Puts bills where they are missing; with `i_SecondMayMove` the one below slides up to the top.
    void initIfNeed(bool i_SecondMayMove);

private:
    Routine launch(int i_Count, Vec3 i_From, float i_Speed);
    ShopDollar& makeBill(Vec3 i_At);

    int m_Amount = 0;
};

} // namespace Cellblock
