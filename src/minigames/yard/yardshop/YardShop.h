#pragma once

#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigames/yard/MiniGameRoundData.h"

#include <vector>

namespace Engine {
class VirtualCamera;
}

namespace Cellblock {

class ShopSuitcase;
class YardShopItem;

/// The gang's stall in the yard: the player picks one of the goods on it, and with coins enough pays for it bill by
/// bill out of a suitcase; with too few he is offered coins for a video. A bought item jumps to him, and the stall
/// offers the next choice until he closes it. Started from a green marker it is a mission of a fixed number of
/// purchases. Only a gang member may shop; anyone else the seller sends away.
class YardShop final : public Day6MiniGamePartBase {
public:
    enum class eStateProgression { Idle, Init, WelcomeToGang, SelectItem, NoCoins, PrepareToShop, Shop, Completed };

    struct CamerasData {
        Ref<VirtualCamera> WelcomeToGang;
        Ref<VirtualCamera> SelectItem;
        Ref<VirtualCamera> Shop;
    };
    struct ItemsData {
        Ref<SceneObject> Parent; ///< the row's middle, running along its right
        int AmountMax = 3; ///< items on the table at most
        float Offset = 0.5f; ///< metres between two items
        Ref<SceneObject> ShopPosition; ///< where a chosen item waits to be paid
    };
    struct JumpCompletedData {
        Ref<SceneObject> Player;
        Ref<SceneObject> Seller;
        float Velocity = 4; ///< metres a second along the arc
        float Power = 1; ///< metres of the arc's height
    };

    static inline Global<Event<YardShop&, eStateProgression>> OnStateProgressionUpdated;
    /// A purchase has been paid in full.
    static inline Global<Event<YardShop&, bool>> OnRoundCompleted;

    Ref<SceneObject> m_GetOutController; ///< active for a player without the gang card
    Ref<SceneObject> m_RootController; ///< active otherwise
    CamerasData m_CamerasData;
    ItemsData m_ItemsData;
    float m_DelayToAddDollar = 0.4f; ///< real seconds from an affordable choice to the suitcase
    Ref<ShopSuitcase> m_ShopSuitcase;
    Ref<SceneObject> m_FirstTip; ///< the drag hint of a visit's first payment
    JumpCompletedData m_JumpCompletedData;
    bool m_IsNeedToShowFirstTip = false;
    std::vector<Ref<YardShopItem>> m_YardShopItems;
    MiniGameRoundData m_GreenMissionData;

    eStateProgression StateProgression() const { return m_StateProgression; }
    void SetStateProgression(eStateProgression i_State);
    const MiniGameRoundData& GreenMission() const { return m_GreenMissionData; }

    void StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) override;
    /// Makes the visit a green mission, and gives the player coins enough for its purchases.
    void SetGreenMissionData(const MiniGameRoundData& i_Data);
    /// Coins offered for a video to a player who is that many short: the shortfall and 15, in tens, at least 10.
    static int CoinsOffered(int i_Short);

protected:
    void OnEnable() override;
    void OnStart() override;
    void completed(eCompletedType i_CompletedType) override;

private:
    void createItems();
    void startItemSelect();
    void tapDownCallback(Vec2 i_Position);
    void closeItemSelectCallback();
    void moveToDollarTargetCallback();
    void itemPaidCallback(YardShopItem& i_Item);
    Routine finishPurchase(Ref<YardShopItem> i_Item);
    void enableCameras(bool i_SelectItem, bool i_Shop) const;
    void jump(Ref<SceneObject> i_Object, Ref<SceneObject> i_Target) const;

    eStateProgression m_StateProgression = eStateProgression::Idle;
};

} // namespace Cellblock
