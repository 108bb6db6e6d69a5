/*
 * Turns the coin balance into stacks of bills and runs the payment as a small state machine:
 * TapToDollar waits for a tap on a stack, DragDollar carries one bill, and Idle ignores input. A
 * tap takes the top bill, drags move its target, OnUpdate eases the bill after it, and letting go
 * either pays the seller or gives the bill back. What is owed lives in the item's price tag, so
 * each payment lowers both the tag and the stored balance. When nothing is owed, OnCompleted hands
 * over to the shop.
 */
#include "minigames/yard/yardshop/ShopSuitcase.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/storage/StorageManager.h"
#include "minigame/world/GameObjectTweenMovement.h"
#include "minigames/yard/yardshop/DragTrigger.h"
#include "minigames/yard/yardshop/ShopDollar.h"
#include "minigames/yard/yardshop/ShopItemCostTable.h"
#include "minigames/yard/yardshop/ShopSuitcaseDollarPosition.h"
#include "minigames/yard/yardshop/ShopSuitcaseDragZone.h"
#include "minigames/yard/yardshop/ShopZoneBlink.h"
#include "minigames/yard/yardshop/ShopZoneDollarTarget.h"
#include "minigames/yard/yardshop/YardShopItem.h"
#include "ui/input/ButtonJoystickBase.h"

#include <algorithm>

namespace Cellblock {
namespace {

constexpr int k_MostBillsAPass = 3;

} // namespace

// Each pass gives a stack as many bills as make up one of the next value, at most three, so small
// change is laid out before large bills. Values 1, 5, 10 and a balance of 27: the first pass lays
// three 1s, two 5s and one 10, leaving 4; the second lays three 1s and the third one more, which
// gives 7, 2 and 1 bills.
std::vector<int> ShopSuitcase::Layout(const std::vector<int>& i_Values, int i_Balance) {
    std::vector<int> counts(i_Values.size(), 0);
    for (bool laid = i_Balance >= 1; laid && i_Balance > 0;) {
        // A balance that the values cannot write exactly leaves a rest, and a pass that lays out nothing ends it.
        laid = false;
        for (size_t i = 0; i < i_Values.size(); ++i) {
            // The last value has no next one and is compared with itself, so it gets one bill a
            // pass.
            const int value = i_Values[i], next = i_Values[std::min(i + 1, i_Values.size() - 1)];
            for (int k = std::min(next / value, k_MostBillsAPass); k > 0; --k) {
                if (i_Balance < value) break;
                ++counts[i];
                i_Balance -= value;
                laid = true;
            }
        }
    }
    return counts;
}

void ShopSuitcase::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &ShopSuitcase::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &ShopSuitcase::tapUpCallback);
    Listen(ButtonJoystickBase::DragListeners, &ShopSuitcase::dragCallback);
}

void ShopSuitcase::OnStart() {
    m_DragData.DragTrigger->Object().SetActive(false);
}

// The counts are added to whatever the stacks hold, so they must have been emptied by Clear first,
// as the shop does on each return to item selection.
void ShopSuitcase::Init(YardShopItem& i_Item) {
    m_Item = i_Item;
    m_State = eState::TapToDollar;
    std::vector<int> values;
    for (const Ref<ShopSuitcaseDollarPosition>& stack : m_DollarPositions) values.push_back(stack->DollarCost());
    const std::vector<int> counts = Layout(values, StorageManager::Instance().CoinsAmount());
    for (size_t i = 0; i < counts.size(); ++i) m_DollarPositions[i]->AddSpawnAmount(counts[i]);
}

void ShopSuitcase::Clear() {
    for (const Ref<ShopSuitcaseDollarPosition>& stack : m_DollarPositions) stack->Clear();
    m_State = eState::Idle;
}

int ShopSuitcase::owed() const {
    return m_Item ? m_Item->ShopItemCostTable->Cost() : 0;
}

int ShopSuitcase::indexOf(const ShopSuitcaseDollarPosition* i_Stack) const {
    for (size_t i = 0; i < m_DollarPositions.size(); ++i)
        if (m_DollarPositions[i].Get() == i_Stack) return int(i);
    return -1;
}

// Finds where the pointer's ray crosses the horizontal plane at the drag zone's height. From a
// height of 10 to a plane at 2 with a direction y of -0.5, the distance along is (2 - 10) / -0.5 =
// 16. A ray nearly level with the plane, or one that would meet it behind its origin, gives
// nothing.
std::optional<Vec3> ShopSuitcase::onDragPlane(Vec2 i_Position) const {
    const Ray ray = Camera::Main()->ScreenPointToRay(i_Position);
    const float height = m_DragData.DragZone->Object().Position().y;
    if (std::abs(ray.Direction.y) < 1e-6f) return std::nullopt;
    const float along = (height - ray.Origin.y) / ray.Direction.y;
    if (along < 0) return std::nullopt;
    return ray.Origin + ray.Direction * along;
}

void ShopSuitcase::tapDownCallback(Vec2 i_Position) {
    if (m_State != eState::TapToDollar) return;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(i_Position));
    ShopSuitcaseDollarPosition* stack = hit && hit->Object ? hit->Object->Get<ShopSuitcaseDollarPosition>() : nullptr;
    if (!stack || stack->Amount() <= 0) return;
    ShopDollar* bill = stack->GetAndRemoveFirstDollar();
    m_DragData.DollarPosition = *stack;
    // The stack can count bills while none lies on top yet, because the first ones are still
    // flying in; then no carry starts.
    if (bill) {
        m_DragData.Dollar = *bill;
        bill->m_GameObjectTweenMovement->StopMove(); // it may still be sliding up into place
        m_State = eState::DragDollar;
        Vec3 target = bill->Object().Position();
        // The bill is lifted to the drag plane straight above where it lay.
        target.y = m_DragData.DragZone->Object().Position().y;
        m_DragData.Target = target;
        ShopZoneBlink& seller = *m_ShopZoneDollarTarget->ShopZoneBlink;
        // The seller's zone shows beforehand whether the bill would be accepted: a 10 against 7
        // owed blinks bad.
        seller.startBlink(owed() < stack->DollarCost() ? seller.m_BadBlink : seller.m_GoodBlink);
        // Only the next smaller stack lights up as a place to change the bill, and giveBack relies
        // on that blink. The smallest stack has nothing below it to change into.
        if (const int index = indexOf(stack); index > 0) {
            ShopZoneBlink& smaller = *m_DollarPositions[index - 1]->ShopZoneBlink;
            smaller.startBlink(smaller.m_GoodBlink);
        }
    }
    if (const std::optional<Vec3> point = onDragPlane(i_Position)) m_DragData.CurrentInputPosition = *point;
    // Contacts from the last carry must not count in this one.
    m_DragData.DragTrigger->Clear();
    m_DragData.DragTrigger->Object().SetActive(true);
}

void ShopSuitcase::dragCallback(Vec2, float, Vec2 i_Position) {
    if (m_State != eState::DragDollar) return;
    const std::optional<Vec3> point = onDragPlane(i_Position);
    if (!point) return;
    // The target moves by the pointer's change, not to the pointer itself, so a bill gripped by
    // its edge does not jump. The target is clamped but the pointer's point is not, so turning
    // back from beyond the edge moves the bill at once.
    m_DragData.Target = m_DragData.DragZone->Clamp(m_DragData.Target + (*point - m_DragData.CurrentInputPosition));
    m_DragData.CurrentInputPosition = *point;
}

void ShopSuitcase::OnUpdate() {
    if (m_State != eState::DragDollar || !m_DragData.Dollar) return;
    SceneObject& bill = m_DragData.Dollar->Object();
    // At 60 frames a second and a power of 12 the bill covers a fifth of the remaining way each
    // frame. The clamp keeps a long frame from overshooting the target.
    bill.SetPosition(Lerp(bill.Position(), m_DragData.Target, Clamp01(m_DragData.MoveLerpPower * Time::Delta())));
    m_DragData.DragTrigger->Object().SetPosition(bill.Position());
}

void ShopSuitcase::tapUpCallback() {
    if (m_State != eState::DragDollar) return;
    if (ShopDollar* bill = m_DragData.Dollar.Get()) {
        ShopSuitcaseDollarPosition& from = *m_DragData.DollarPosition;
        const int value = from.DollarCost(), due = owed();
        const bool overSeller = bool(m_DragData.DragTrigger->ShopZoneDollarTarget);
        // A bill is taken only if it is worth no more than what is owed, so the tag never falls
        // below zero here and the seller gives no change.
        if (overSeller && value <= due) {
            StorageManager& storage = StorageManager::Instance();
            storage.SetCoinsAmount(storage.CoinsAmount() - value);
            m_ShopZoneDollarTarget->AddDollar(*bill);
            // The bill already left the stack's count when it was picked up, so the stack only has
            // to move its next one up.
            from.initIfNeed(true);
            m_Item->ShopItemCostTable->SetCost(due - value);
            OnMoveToDollarTarget.Raise();
        } else {
            if (overSeller) m_Item->ShopItemCostTable->StartErrorAnimation();
            giveBack(*bill);
        }
    }
    // The blinks stop only now, because giveBack reads them to tell whether the bill was dropped
    // on a place for change.
    for (const Ref<ShopSuitcaseDollarPosition>& stack : m_DollarPositions) stack->ShopZoneBlink->StopBlink();
    m_DragData.Dollar = nullptr;
    m_State = eState::TapToDollar;
    m_DragData.DragTrigger->Object().SetActive(false);
    m_ShopZoneDollarTarget->ShopZoneBlink->StopBlink();
    // The seller's bill may still be sliding at this point; the shop waits for it before it goes
    // on.
    if (owed() <= 0) {
        OnCompleted.Raise(*m_Item);
        m_State = eState::Idle;
    }
}

// Returns the bill's worth as newly made bills that fly from where it was dropped, then destroys
// the carried one. Change is made from the chosen stack downwards: a 10 dropped on the blinking
// stack of 5s adds two 5s and leaves nothing for the 1s. Dropped anywhere else, it goes back as
// one bill to its own stack.
void ShopSuitcase::giveBack(ShopDollar& i_Dollar) {
    ShopSuitcaseDollarPosition& from = *m_DragData.DollarPosition;
    ShopSuitcaseDollarPosition* under = m_DragData.DragTrigger->GetCloseShopPosition();
    ShopSuitcaseDollarPosition& to = under && under->ShopZoneBlink->IsBlink() ? *under : from;
    const Vec3 at = i_Dollar.Object().Position();
    int rest = from.DollarCost();
    for (int j = std::max(indexOf(&to), 0); j >= 0; --j) {
        ShopSuitcaseDollarPosition& stack = *m_DollarPositions[j];
        for (; rest >= stack.DollarCost(); rest -= stack.DollarCost()) stack.AddAmount(1, at, stack.m_BackSpeed);
    }
    from.initIfNeed(true);
    i_Dollar.Object().Destroy();
}

} // namespace Cellblock
