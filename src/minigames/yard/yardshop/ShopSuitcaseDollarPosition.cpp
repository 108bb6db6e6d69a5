/*
 * Keeps a stack's count apart from the bills on show: the count changes at once, while the bills
 * in view catch up as flying ones land. Flying bills are only for show; each is destroyed on
 * landing, and initIfNeed then fills the top and second places from the count.
 */
#include "minigames/yard/yardshop/ShopSuitcaseDollarPosition.h"

#include "framework/config/GameConfig.h"
#include "framework/config/PrefabsData.h"
#include "minigame/core/Waits.h"
#include "minigames/yard/yardshop/ShopDollar.h"

#include <algorithm>

namespace Cellblock {

ShopDollar& ShopSuitcaseDollarPosition::makeBill(Vec3 i_At) {
    ShopDollar& dollar =
        Instantiate(GameConfig::Instance().Prefabs.ShopDollar, &Object(), Pose{i_At, Object().Rotation()});
    dollar.Object().SetActive(true);
    dollar.SetValue(m_DollarCost);
    return dollar;
}

void ShopSuitcaseDollarPosition::AddAmount(int i_Count, Vec3 i_From, float i_Speed) {
    m_Amount += i_Count;
    // Twelve bills with a limit of five add 12 to the amount, but only five fly.
    StartRoutine(launch(std::min(i_Count, m_MaxAnimationCount), i_From, i_Speed));
}

Routine ShopSuitcaseDollarPosition::launch(int i_Count, Vec3 i_From, float i_Speed) {
    for (int i = 0; i < i_Count; ++i) {
        if (i > 0) co_await WaitIfPositive(m_DeltaSpawn);
        ShopDollar& bill = makeBill(i_From);
        const Ref<ShopDollar> flying(bill);
        // Both references are checked on landing, since the bill or the stack may be gone by then.
        bill.MoveBySpeed(m_FirstDollarPosition->Position(), i_Speed, [self = Ref(*this), flying] {
            if (flying) flying->Object().Destroy();
            if (self) self->initIfNeed(false);
        });
    }
}

void ShopSuitcaseDollarPosition::AddSpawnAmount(int i_Count) {
    AddAmount(i_Count, m_DollarSpawnPosition->Position(), m_SpawnSpeed);
}

ShopDollar* ShopSuitcaseDollarPosition::GetAndRemoveFirstDollar() {
    if (!m_FirstDollar) return nullptr;
    // The top place stays empty here; the suitcase calls initIfNeed once the bill has been paid or
    // given back.
    --m_Amount;
    return std::exchange(m_FirstDollar, nullptr).Get();
}

void ShopSuitcaseDollarPosition::Clear() {
    // With the amount at zero, a bill still in flight puts nothing new on the stack when it lands.
    m_Amount = 0;
    for (Ref<ShopDollar>* bill : {&m_FirstDollar, &m_SecondDollar})
        if (*bill) std::exchange(*bill, nullptr)->Object().Destroy();
}

void ShopSuitcaseDollarPosition::initIfNeed(bool i_SecondMayMove) {
    // After the top of three bills is taken, the amount is 2: the second bill slides up and a new
    // one is made below it. With only one left, it slides up and the lower place stays empty.
    if (i_SecondMayMove && !m_FirstDollar && m_SecondDollar && m_Amount > 0) {
        m_FirstDollar = std::exchange(m_SecondDollar, nullptr);
        m_FirstDollar->MoveBySpeed(m_FirstDollarPosition->Position(), m_BackSpeed);
    }
    if (!m_FirstDollar && m_Amount > 0) m_FirstDollar = makeBill(m_FirstDollarPosition->Position());
    if (!m_SecondDollar && m_Amount > 1) m_SecondDollar = makeBill(Object().Position());
}

} // namespace Cellblock
