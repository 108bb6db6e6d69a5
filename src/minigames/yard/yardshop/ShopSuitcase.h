#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class DragTrigger;
class ShopDollar;
class ShopSuitcaseDollarPosition;
class ShopSuitcaseDragZone;
class ShopZoneDollarTarget;
class YardShopItem;

/// The open suitcase in which the whole balance is laid out as bills, a stack for each value. The player pays by
/// carrying bills one at a time onto the seller's side; one worth more than is owed comes back, and dropped on the next
/// smaller stack it comes back as change. Coins leave the balance only as the seller takes a bill.
class ShopSuitcase final : public Component {
public:
    enum class eState { Idle, TapToDollar, DragDollar };

    struct DragData {
        Ref<ShopDollar> Dollar; ///< in hand
        Ref<ShopSuitcaseDollarPosition> DollarPosition; ///< the stack it came from
        Vec3 Target{0}; ///< where the bill is pulled
        Ref<ShopSuitcaseDragZone> DragZone;
        float MoveLerpPower = 12; ///< per second: how fast the bill follows
        Vec3 CurrentInputPosition{0}; ///< the pointer's last point on the drag plane
        Ref<Cellblock::DragTrigger> DragTrigger;
    };

    /// The seller has taken a bill.
    Event<> OnMoveToDollarTarget;
    /// The item is paid in full.
    Event<YardShopItem&> OnCompleted;

    std::vector<Ref<ShopSuitcaseDollarPosition>> m_DollarPositions; ///< in ascending order of value
    Ref<Cellblock::ShopZoneDollarTarget> m_ShopZoneDollarTarget;
    DragData m_DragData;
    Ref<YardShopItem> m_Item; ///< its price tag holds what is still owed

    eState State() const { return m_State; }
    Ref<Cellblock::ShopZoneDollarTarget> ShopZoneDollarTarget() const { return m_ShopZoneDollarTarget; }

    /// Lays out the balance for paying the item.
    void Init(YardShopItem& i_Item);
    /// Empties every stack.
    void Clear();
    /// The number of bills of each stack that lay out the balance, at most three a stack in each pass.
    static std::vector<int> Layout(const std::vector<int>& i_Values, int i_Balance);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void tapDownCallback(Vec2 i_Position);
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_Position);
    void tapUpCallback();
    void giveBack(ShopDollar& i_Dollar);
    int owed() const;
    std::optional<Vec3> onDragPlane(Vec2 i_Position) const;
    int indexOf(const ShopSuitcaseDollarPosition* i_Stack) const;

    eState m_State = eState::Idle;
};

} // namespace Cellblock
