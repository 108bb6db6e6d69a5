/*
 * Follows collectables from a sender to the counter in a running game and checks what is credited,
 * when, and what the player sees. The fixture builds a panel with both senders, launches, waits
 * for the minigame and then records each change of the balance. A test edits the shared style
 * data, sets an amount and sends it; expectCredits then runs the game until the flight is over and
 * compares the credits, the callback and the counter. Later tests look at the flight itself,
 * haptics, the counter's splash and the earn message.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/collectables/CoinSender.h"
#include "framework/collectables/CollectableEarnMessage.h"
#include "framework/collectables/CollectableManager.h"
#include "framework/collectables/CollectableSender.h"
#include "framework/collectables/CollectableUI.h"
#include "framework/collectables/CollectableUpdater.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/screens/HUDManager.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "support/GameHarness.h"
#include "ui/screens/FormattedText.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

/// A reward panel with both kinds of sender, in the running game.
class CoinFlight : public testing::Test {
protected:
    CoinFlight() {
        // The panel is filled by this callback, which sets the sender and label references, so the
        // tests can use them only after the launch.
        m_Game.SetDays({{GameConstants::eMiniGameType::GymNext}}).AddScreen("Panel", [this](SceneObject& i_Screen) {
            SceneObject& text = AddRect(i_Screen, "Amount").Object();
            m_Label = text.Add<Label>();
            m_Label->SetText("+{0}");
            m_Sender = i_Screen.Add<CollectableSender>();
            m_Sender->m_Text = text.Add<FormattedText>();
            // An unknown style name makes the sender fall back to the Default entry, which is the
            // one the tests edit.
            m_Sender->m_SenderType = "No such style";
            m_CoinSender = i_Screen.Add<CoinSender>();
            m_Sender->m_CollectableIcon = m_CoinSender->m_CoinIcon = AddRect(i_Screen, "Icon");
        });
        m_Game.Launch();
        EXPECT_TRUE(m_Game.WaitForMiniGame(GameConstants::eMiniGameType::GymNext));
        // Subscribed after the launch, so credits made while starting up are not recorded.
        StorageManager::OnCollectableAmountChanged.Subscribe(
            [this](eCollectableType, int i_Change, int) { m_Credits.push_back(i_Change); });
    }

    /// A completion callback that notes the balance it finds.
    Action noteBalance() {
        // The balance is read when the callback runs. If it came before the last credit, the
        // number noted would be lower than the final balance.
        return [this] { m_BalancesAtCallback.push_back(StorageManager::Instance().CoinsAmount()); };
    }

    /// Lets the flight end. It must have credited exactly these amounts, and then called back once.
    void expectCredits(const std::vector<int>& i_Credits) {
        m_Game.Run(3);
        // The exchange also empties the list, so the next round in the same test starts afresh.
        EXPECT_EQ(std::exchange(m_Credits, {}), i_Credits);
        const int balance = StorageManager::Instance().CoinsAmount();
        // A vector of exactly one element also proves that the callback came once.
        EXPECT_EQ(std::exchange(m_BalancesAtCallback, {}), std::vector{balance});
        EXPECT_EQ(counter().m_CollectableText->Text(), std::to_string(balance));
        EXPECT_EQ(counter().MoveTarget()->Object().ChildCount(), 0);
    }

    static CollectableUpdater& counter() { return *Scene::Find<CollectableUpdater>(); }
    static CollectableData& styles() { return GameConfig::Instance().HUD.CollectableData; }

    // These two lists stand before m_Game and so are destroyed after it; a callback during the
    // game's teardown still finds them.
    std::vector<int> m_Credits;
    std::vector<int> m_BalancesAtCallback;
    GameHarness m_Game;
    Ref<Label> m_Label;
    Ref<CollectableSender> m_Sender;
    Ref<CoinSender> m_CoinSender;
};

TEST_F(CoinFlight, TheIconsCarryTheWholeAmountAndCallBackOnce) {
    // With a specific amount the number is the count of icons: 103 over 4 gives 25 each, and the
    // last takes the remainder, 28. Otherwise it is the value of an icon: 25 at 10 each makes two
    // icons, 10 and the remaining 15. A count or cost of 0, or an amount below the cost, still
    // sends one icon with everything.
    const struct {
        bool IsSpecificAmount;
        int CountOrCost, Amount;
        std::vector<int> Credits;
    } cases[] = {
        {true, 4, 103, {25, 25, 25, 28}}, {true, 3, 2, {0, 0, 2}}, {true, 3, 0, {0, 0, 0}}, {true, 0, 9, {9}},
        {false, 10, 25, {10, 15}},        {false, 10, 7, {7}},     {false, 0, 7, {7}},
    };
    auto& style = styles().SendAnimDataDictionary["Default"].BurstAnimMode;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Amount);
        style.IsSpecificAmount = row.IsSpecificAmount;
        // Both fields get the number, and IsSpecificAmount decides which of them counts.
        style.SendAmount = style.ItemCost = row.CountOrCost;
        m_Sender->Set(row.Amount);
        m_Sender->Send(noteBalance());
        expectCredits(row.Credits);
    }
}

TEST_F(CoinFlight, TheSimplerSenderDoesTheSameThroughTheCoinsProperty) {
    int coinEvents = 0;
    StorageManager::OnCoinsAmountChanged.Subscribe([&] { ++coinEvents; });
    auto& style = GameConfig::Instance().HUD.EarnObject.EarnObjectUIAnimData[eCoinSenderType::Default].LinearMode;
    // The style edited above is Default's, so the counts below also show that this type falls back
    // to it.
    m_CoinSender->m_CoinSenderType = eCoinSenderType::LevelComplete_Claim;

    for (const auto& [count, amount, credits] :
         {std::tuple{3, 95, std::vector{31, 31, 33}}, {2, 0, {0, 0}}, {0, 8, {8}}}) {
        style.CoinsNumber = count;
        m_CoinSender->SetCoins(amount);
        m_CoinSender->SendCoins(noteBalance());
        expectCredits(credits);
    }
    // Three, two and one credits make six events; the two credits of 0 raise it as well.
    EXPECT_EQ(coinEvents, 6);
}

TEST_F(CoinFlight, WithNoCounterOrNoPoolTheAmountIsStillPaid) {
    m_Sender->Set(2);
    m_CoinSender->SetCoins(5);
    // Both senders lose their way to the counter here. The amount then arrives in one credit, with
    // no icons to divide it.
    CollectableManager::Instance().m_DefaultCollectableTargetDictionary.clear();
    HUDManager::Instance().m_CoinUpdater = nullptr;
    m_Sender->Send(noteBalance());
    expectCredits({2});
    m_CoinSender->SendCoins(noteBalance());
    expectCredits({5});

    PoolManager::Instance().PoolItemsDefinition[ePoolType::CollectableUI].Prefab = {};
    // Emptying the pool after removing its prefab leaves no icon to take and none to build.
    while (PoolManager::Instance().Dequeue(ePoolType::CollectableUI)) {
    }
    styles().SendAnimDataDictionary["Default"].BurstAnimMode.SendAmount = 2;
    m_Sender->m_IsOverrideTarget = true;
    m_Sender->m_OverrideTarget = counter();
    m_Sender->Send(noteBalance());
    // The 2 set at the top of the test is still the amount, and it is divided over two icons even
    // though none can be shown.
    expectCredits({1, 1});
}

TEST_F(CoinFlight, TheLabelCountsDownAndIconsInTheAirOutliveTheirPanel) {
    auto& style = styles().SendAnimDataDictionary["Default"].BurstAnimMode;
    style.SendAmount = 10;
    style.DelayBetween = 0.2f;
    style.DelayCurve = {{0, 1}};
    m_Sender->m_IsDecreaseSendAmount = true;
    m_Sender->Set(257);
    m_Sender->Send();
    // Each of the ten icons carries 25. The first leaves within Send, so the label drops at once
    // to 257 - 25 = 232; the second leaves after 0.2 seconds, giving 207.
    EXPECT_EQ(m_Label->Text(), "+232");
    m_Game.Run(0.3f);
    EXPECT_EQ(m_Label->Text(), "+207");

    // Two icons are in the air at this point and still pay 2 * 25 = 50. The other eight had not
    // left and go with the panel.
    m_Sender->Object().Destroy();
    m_Game.Run(3);
    EXPECT_EQ(StorageManager::Instance().CoinsAmount(), 50);
}

TEST_F(CoinFlight, CoinsFlyFromAScreenPointToTheCounter) {
    const Vec2 start{100, 200};
    CollectableManager::Instance().SendCollectables(eCollectableType::Coin, 60, "Default", Vec3(start, 0), true);
    const RectTransform& coin = Scene::Find<CollectableUI>()->Object().Require<RectTransform>();
    EXPECT_LT(Distance(coin.ScreenRect().Center(), start), 1);

    Vec2 landing;
    // The place is noted at the moment of the credit, which must be when the coin reaches the
    // counter and not before.
    StorageManager::OnCollectableAmountChanged.Subscribe([&] { landing = coin.ScreenRect().Center(); });
    ASSERT_TRUE(m_Game.RunUntil([&] { return !m_Credits.empty(); }));
    EXPECT_LT(Distance(landing, counter().MoveTarget()->ScreenRect().Center()), 1);
    m_Game.Run(3);
    EXPECT_EQ(counter().m_CollectableText->Text(), "60");
}

TEST_F(CoinFlight, ArrivalsWithinTheCoolDownPlayNoHaptic) {
    std::vector<eHaptic> haptics;
    Device::OnHaptic.Subscribe([&](eHaptic i_Haptic) { haptics.push_back(i_Haptic); });
    auto& style = styles().SendAnimDataDictionary["Default"].BurstAnimMode;
    style.SendAmount = 3;
    style.DelayBetween = 0.1f;
    style.DelayCurve = {{0, 1}};
    styles().Haptics.HapticsCooldown = 0.15f;
    m_Sender->Set(30);
    m_Sender->Send();
    m_Game.Run(3);
    // The icons arrive 0.1 apart. The second falls within 0.15 of the first and stays silent; the
    // third comes 0.2 after the first and plays, with the stronger haptic of the last arrival.
    EXPECT_THAT(haptics, testing::ElementsAre(eHaptic::Selection, eHaptic::MediumImpact));
}

TEST_F(CoinFlight, TheCounterSplashesOnlyTheChangesItsStyleShows) {
    using enum ReceiveAnimData::eShowMode;
    ReceiveAnimData& style = styles().ReceiveAnimDataDictionary["Default"];
    style.IncreaseAnimMode.ItemCost = 10;
    // Without a delay the icons appear together, so they can be counted right after the change,
    // before a frame has run.
    style.IncreaseAnimMode.DelayBetween = 0;
    style.DecreaseAnimMode.ItemCost = 0;

    // At a cost of 10, a gain of 35 shows three icons and a gain of 5 still shows one. The changes
    // are applied whether shown or not and add up to 35 + 5 - 20 + 20 - 20 + 20 = 40.
    for (const auto& [mode, change, icons] : {std::tuple{OnIncreaseAmount, 35, 3},
                                              {OnIncreaseAmount, 5, 1},
                                              {OnIncreaseAmount, -20, 0},
                                              {OnDecreaseAmount, 20, 0},
                                              {Both, -20, 1},
                                              {None, 20, 0}}) {
        style.ShowMode = mode;
        StorageManager::Instance().AddCollectable(eCollectableType::Coin, change);
        EXPECT_EQ(counter().MoveTarget()->Object().ChildCount(), icons) << EnumName(mode) << " " << change;
        // Lets the icons of this row leave the counter, as they would be counted in the next.
        m_Game.Run(1);
    }
    EXPECT_EQ(StorageManager::Instance().CoinsAmount(), 40);
}

TEST_F(CoinFlight, AnEarnMessageRisesWithItsParticlesAndReturnsToItsPool) {
    CollectableManager::Instance().showEarnMessage(eCollectableType::Coin, 25, "Default", {1, 2, 3});
    const auto& message = *Scene::Find<CollectableEarnMessage>();
    m_Game.Run(0.4f);
    EXPECT_EQ(message.m_Text->Text(), "+25");
    EXPECT_GT(message.Object().Position().y, 2.3f);
    EXPECT_EQ(message.m_EarnParticles->Particles().size(), 2u);
    m_Game.Run(1);
    // The message is switched off and not destroyed, which is why the reference to it can still be
    // read.
    EXPECT_FALSE(message.Object().IsActiveSelf());
    // Showing the message pays nothing by itself.
    EXPECT_TRUE(m_Credits.empty());
}

} // namespace
} // namespace Cellblock
