/*
 * Runs a visit to the stall from choosing an item to paying for it, and back to choosing. Each
 * step goes through SetStateProgression, which the screen follows, and the state also decides
 * which taps count. A chosen item is handed to the suitcase, whose OnCompleted starts
 * finishPurchase; that clears the counter and either returns to selection or ends a green mission.
 * Purchases repeat until the player closes the stall or the mission is won.
 */
#include "minigames/yard/yardshop/YardShop.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/PrefabsData.h"
#include "framework/config/minigames/YardShopData.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/yard/yardshop/Screen_YardShop.h"
#include "minigames/yard/yardshop/ShopDollar.h"
#include "minigames/yard/yardshop/ShopItemCostTable.h"
#include "minigames/yard/yardshop/ShopSuitcase.h"
#include "minigames/yard/yardshop/ShopZoneDollarTarget.h"
#include "minigames/yard/yardshop/YardShopItem.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/Screen_AddCoinsRV.h"

#include <algorithm>

namespace Cellblock {
namespace {

using enum YardShop::eStateProgression;

constexpr float k_ShadowTime = 1.5f; ///< seconds
constexpr float k_NoCoinsTime = 0.5f; ///< real seconds before the offer
constexpr float k_ItemToCounterTime = 0.2f; ///< seconds
constexpr float k_FirstTipDelay = 0.5f; ///< real seconds
constexpr int k_TopUpSpare = 10; ///< coins over the green purchases' cost

} // namespace

void YardShop::SetStateProgression(eStateProgression i_State) {
    m_StateProgression = i_State;
    OnStateProgressionUpdated.Raise(*this, i_State);
}

// Rounds the shortfall up to a multiple of ten with at least 6 coins to spare: 4 short gives 10, 5
// short gives 20 and 18 short gives 30.
int YardShop::CoinsOffered(int i_Short) {
    return std::max((i_Short + 15) / 10 * 10, 10);
}

void YardShop::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    Listen(Screen_YardShop::OnCloseItemSelect, &YardShop::closeItemSelectCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &YardShop::tapDownCallback);
    if (m_ShopSuitcase) {
        Listen(m_ShopSuitcase->OnCompleted, &YardShop::itemPaidCallback);
        Listen(m_ShopSuitcase->OnMoveToDollarTarget, &YardShop::moveToDollarTargetCallback);
    }
}

void YardShop::OnStart() {
    Day6MiniGamePartBase::OnStart();
    // Exactly one of the two controllers is active: the stall itself for a player with the gang
    // card, the other one without it.
    m_GetOutController->SetActive(!StorageManager::Instance().HaveGangCard());
    m_RootController->SetActive(!m_GetOutController->IsActiveSelf());
    createItems();
}

void YardShop::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    // Init must come before item selection, because the screen hides its prompt when it opens and
    // shows it again on SelectItem.
    SetStateProgression(Init);
    m_ShadowStartData.Init(k_ShadowTime, 0);
    m_IsNeedToShowFirstTip = true;
    startItemSelect();
}

void YardShop::createItems() {
    m_YardShopItems.clear();
    SceneObject& parent = *m_ItemsData.Parent;
    ExtensionMethodsV2::RemoveAllChild(parent);
    // This is a local copy, so drawing entries from it leaves the configuration whole, and no
    // entry is used twice in one stock.
    std::vector<MiniGamesData::YardShopData::ItemData> work = GameConfig::Instance().MiniGames.YardShop.GetWorkItems();
    const int count = std::min(int(work.size()), m_ItemsData.AmountMax);
    for (int i = 0; i < count; ++i) {
        // Centres the row on the parent: three items with an offset of 0.4 stand at -0.4, 0 and
        // 0.4.
        const float along = m_ItemsData.Offset * float(i) - m_ItemsData.Offset * float(count - 1) * 0.5f;
        YardShopItem& item = Instantiate(GameConfig::Instance().Prefabs.YardShopItem, &parent,
                                         Pose{parent.Position() + parent.Right() * along, parent.Rotation()});
        const auto entry = work.begin() + Random::Range(0, int(work.size()));
        item.SetSkin(entry->Name);
        item.ShopItemCostTable->SetCost(entry->Cost);
        item.IsWork = true;
        // Tags stay hidden until item selection shows them.
        item.ShopItemCostTable->Hide(false);
        work.erase(entry);
        m_YardShopItems.emplace_back(item);
    }
}

void YardShop::enableCameras(bool i_SelectItem, bool i_Shop) const {
    if (m_CamerasData.SelectItem) m_CamerasData.SelectItem->SetEnabled(i_SelectItem);
    if (m_CamerasData.Shop) m_CamerasData.Shop->SetEnabled(i_Shop);
}

void YardShop::startItemSelect() {
    SetStateProgression(SelectItem);
    enableCameras(true, false);
    // Dead references go first, so that the check for an empty stall sees only items that still
    // exist, and a sold-out stall is restocked.
    std::erase_if(m_YardShopItems, [](const Ref<YardShopItem>& i_Item) { return !i_Item; });
    if (m_YardShopItems.empty()) createItems();
    for (const Ref<YardShopItem>& item : m_YardShopItems) item->ShopItemCostTable->Show(true);
    // Init adds bills to the stacks, so leftovers from the last purchase must be gone before the
    // next one.
    m_ShopSuitcase->Clear();
}

void YardShop::tapDownCallback(Vec2 i_Position) {
    if (m_StateProgression != SelectItem) return;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(i_Position));
    YardShopItem* item = hit && hit->Object ? hit->Object->Get<YardShopItem>() : nullptr;
    if (!item || !item->IsWork) return;
    const int cost = item->ShopItemCostTable->Cost(), coins = StorageManager::Instance().CoinsAmount();
    if (coins < cost) {
        item->ShopItemCostTable->StartErrorAnimation();
        // NoCoins blocks further taps while the price flashes. Selection is restored before the
        // offer opens, so the player can choose again afterwards.
        SetStateProgression(NoCoins);
        Tweens::After(*this, k_NoCoinsTime, [this, offer = CoinsOffered(cost - coins)] {
            SetStateProgression(SelectItem);
            auto* screen = MenuManagerBase::Instance().GetMenuScreen<Screen_AddCoinsRV>();
            if (!screen) return;
            screen->SetData("Money Earned", offer, GameConstants::eRVPlacement::YardShopAddCoins);
            MenuManagerBase::Instance().OpenMenuScreen("Screen_AddCoinsRV");
        });
        return;
    }
    // This hides the chosen item's tag as well, so showing that one again has to come after the
    // loop.
    for (const Ref<YardShopItem>& other : m_YardShopItems) other->ShopItemCostTable->Hide(true);
    item->ShopItemCostTable->Show(false);
    Tweens::Move(item->Object(), m_ItemsData.ShopPosition->Position(), k_ItemToCounterTime);
    // Leaving SelectItem stops a second item from being chosen, and the stall from being closed,
    // while this one moves to the counter.
    SetStateProgression(PrepareToShop);
    if (m_CamerasData.Shop) m_CamerasData.Shop->SetEnabled(true);
    const Ref<YardShopItem> chosen(*item);
    Tweens::After(*this, m_DelayToAddDollar, [this, chosen] {
        if (!chosen) return;
        SetStateProgression(Shop);
        m_ShopSuitcase->Init(*chosen);
        // The flag is cleared even when there is no tip object, and the tip comes up at most once
        // a visit.
        if (!std::exchange(m_IsNeedToShowFirstTip, false) || !m_FirstTip) return;
        Tweens::After(*this, k_FirstTipDelay, [tip = m_FirstTip] {
            if (tip) tip->SetActive(true);
        });
    });
}

void YardShop::moveToDollarTargetCallback() {
    if (m_FirstTip) m_FirstTip->SetActive(false);
}

void YardShop::itemPaidCallback(YardShopItem& i_Item) {
    OnRoundCompleted.Raise(*this, true);
    // The sold item leaves the stock now, so the next selection does not offer it, though its
    // object lives on until its jump ends.
    std::erase_if(m_YardShopItems, [&i_Item](const Ref<YardShopItem>& i_Held) { return i_Held.Get() == &i_Item; });
    StartRoutine(finishPurchase(i_Item));
}

// The item is held by a reference of the routine's own, since the wait can span several frames.
// The seller's bill becomes the zone's current one only as its slide ends, so going on earlier
// would miss it.
Routine YardShop::finishPurchase(Ref<YardShopItem> i_Item) {
    ShopZoneDollarTarget& zone = *m_ShopSuitcase->ShopZoneDollarTarget();
    while (zone.IsAnimation()) co_await NextFrame{};
    bool isOver = false;
    if (m_GreenMissionData.IsWork) {
        ++m_GreenMissionData.WinAmount;
        // Winning the last round of a green mission ends the visit, and isOver then keeps the
        // stall from returning to selection.
        if (m_GreenMissionData.IsCompleted() && m_GreenMissionData.IsWin()) {
            completed(eCompletedType::Victory);
            isOver = true;
        }
    }
    // The bill must be sent off before the zone is cleared, because Clear only forgets it; the
    // jump destroys it at the end.
    if (zone.m_CurrentDollar) jump(zone.m_CurrentDollar->Object(), m_JumpCompletedData.Seller);
    if (i_Item) jump(i_Item->Object(), m_JumpCompletedData.Player);
    m_ShopSuitcase->Clear();
    zone.Clear();
    if (!isOver) startItemSelect();
}

void YardShop::jump(Ref<SceneObject> i_Object, Ref<SceneObject> i_Target) const {
    if (!i_Object || !i_Target) return;
    const Vec3 start = i_Object->Position(), target = i_Target->Position();
    const Vec3 middle = (start + target) / 2.f + Vec3(0, m_JumpCompletedData.Power, 0);
    // Two straight legs over the peak stand in for the length of the arc. A 4 m jump with a power
    // of 1.5 has legs of 2.5 m each, so a velocity of 5 takes one second.
    const float time = (Length(middle - start) + Length(middle - target)) / m_JumpCompletedData.Velocity;
    Tweens::Jump(i_Object, target, m_JumpCompletedData.Power, time).Ease(eEase::Linear).OnComplete([i_Object] {
        if (i_Object) i_Object->Destroy();
    });
}

// Makes sure the balance covers the mission whichever of the present items are bought, by summing
// the dearest ones. Costs of 20, 50 and 30 with two rounds sum to 80, so a balance below 90 is
// raised to 90; a larger one is left alone.
void YardShop::SetGreenMissionData(const MiniGameRoundData& i_Data) {
    m_GreenMissionData = i_Data;
    m_GreenMissionData.IsWork = true;
    if (m_YardShopItems.empty()) createItems();
    std::vector<int> costs;
    for (const Ref<YardShopItem>& item : m_YardShopItems) costs.push_back(item->ShopItemCostTable->Cost());
    std::ranges::stable_sort(costs, std::greater<>());
    int sum = 0;
    // There may be fewer items than rounds, hence the smaller of the two counts.
    for (int i = 0; i < std::min(int(costs.size()), i_Data.RoundAmount); ++i) sum += costs[i];
    StorageManager& storage = StorageManager::Instance();
    if (storage.CoinsAmount() < sum + k_TopUpSpare) storage.SetCoinsAmount(sum + k_TopUpSpare);
}

void YardShop::closeItemSelectCallback() {
    // The stall closes only during selection, never halfway through a purchase.
    if (m_StateProgression != SelectItem) return;
    // Completed closes the screen, and Idle then leaves the shop deaf to taps. Leaving by the
    // button is reported as a victory, whatever was bought.
    SetStateProgression(Completed);
    SetStateProgression(Idle);
    completed(eCompletedType::Victory);
}

// Puts away the cameras, the tip and the price tags before the base class ends the game.
void YardShop::completed(eCompletedType i_CompletedType) {
    enableCameras(false, false);
    if (m_CamerasData.WelcomeToGang) m_CamerasData.WelcomeToGang->SetEnabled(false);
    if (m_FirstTip) m_FirstTip->SetActive(false);
    for (const Ref<YardShopItem>& item : m_YardShopItems)
        if (item) item->ShopItemCostTable->Hide(true);
    Day6MiniGamePartBase::completed(i_CompletedType);
}

} // namespace Cellblock
