#include "engine/cameras/CameraBrain.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigames/yard/yardshop/ShopDollar.h"
#include "minigames/yard/yardshop/ShopItemCostTable.h"
#include "minigames/yard/yardshop/ShopSuitcase.h"
#include "minigames/yard/yardshop/ShopSuitcaseDollarPosition.h"
#include "minigames/yard/yardshop/ShopZoneDollarTarget.h"
#include "minigames/yard/yardshop/YardShop.h"
#include "minigames/yard/yardshop/YardShopItem.h"
#include "play/FreeRunPlayer.h"
#include "play/LevelPlayers.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

using enum YardShop::eStateProgression;

/// The stack whose top bill pays the most of what is owed without going over; else the smallest one that breaks into
/// change, with the smaller stack it is to be dropped on.
struct Move {
    ShopSuitcaseDollarPosition* From = nullptr;
    const SceneObject* Onto = nullptr;
};

Move nextBill(const ShopSuitcase& i_Suitcase, int i_Owed) {
    const auto& stacks = i_Suitcase.m_DollarPositions;
    for (auto stack = stacks.rbegin(); stack != stacks.rend(); ++stack)
        if ((*stack)->m_FirstDollar && (*stack)->DollarCost() <= i_Owed)
            return {stack->Get(), i_Suitcase.ShopZoneDollarTarget()->m_DollarTarget.Get()};
    for (size_t i = 1; i < stacks.size(); ++i)
        if (stacks[i]->m_FirstDollar) return {stacks[i].Get(), &stacks[i - 1]->Object()};
    return {};
}

/// Carries the bill from the stack to the point, and lets go once it is over it.
Routine carry(Finger& i_Finger, const ShopSuitcase& i_Suitcase, Move i_Move) {
    i_Finger.Note("carry a bill");
    const Ref<ShopDollar> bill = i_Move.From->m_FirstDollar;
    const Vec3 onto = i_Move.Onto->Position();
    co_await i_Finger.React();
    co_await i_Finger.Press(ScreenPointOf(bill->Object().Position()));
    co_await i_Finger.MoveTo(ScreenPointOf(onto), 1.5f);
    co_await i_Finger.WaitUntil("the bill follows", [&] {
        if (!bill || i_Suitcase.State() != ShopSuitcase::eState::DragDollar) return true;
        const Vec3 gap = bill->Object().Position() - onto;
        return Length(Vec2(gap.x, gap.z)) < 0.05f;
    });
    co_await i_Finger.Release();
}

/// Goes to the stall's green marker and buys whatever the table shows, paying bill by bill.
Routine WinYardShop(Finger& i_Finger) {
    const YardShop* shop = Scene::Find<YardShop>();
    if (!shop || CameraRoot::Instance().BrainMain->IsBlending()) co_return; // he waits to see the counter
    switch (shop->StateProgression()) {
    case SelectItem:
        for (const Ref<YardShopItem>& item : shop->m_YardShopItems) {
            if (!item || !item->IsWork) continue;
            co_await i_Finger.React();
            co_await i_Finger.Tap(ScreenPointOf(item->Object().Position() + Vec3(0, 0.12f, 0)));
            break;
        }
        break;
    case Shop: {
        const ShopSuitcase& suitcase = *shop->m_ShopSuitcase;
        if (suitcase.State() != ShopSuitcase::eState::TapToDollar || !suitcase.m_Item) break;
        if (const Move move = nextBill(suitcase, suitcase.m_Item->ShopItemCostTable->Cost()); move.From)
            co_await carry(i_Finger, suitcase, move);
        break;
    }
    case Idle: {
        const GreenMiniGameController* mission = Scene::Find<GreenMiniGameController>();
        if (mission && mission->m_Marker && mission->m_Marker->Object().IsActiveInHierarchy())
            co_await WalkToMarker(i_Finger, mission->m_Marker);
        break;
    }
    default: break;
    }
}

/// In the free run: shops once the stall has taken him in, and until then goes where the arrows say.
Routine winFreeRunYardShop(Finger& i_Finger) {
    const YardShop* shop = Scene::Find<YardShop>();
    return shop && shop->StateProgression() != Idle ? WinYardShop(i_Finger) : WinFreeRun(i_Finger);
}

const RegisteredPlayer k_Player{GameConstants::eMiniGameType::YardShop, WinYardShop};
const RegisteredFreeRunPlayer k_FreeRun{GameConstants::eMiniGameType::YardShop, winFreeRunYardShop};

} // namespace
} // namespace Cellblock
