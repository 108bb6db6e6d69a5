/*
 * Plays the yard's stall through touches: an item is tapped, bills are carried from the suitcase
 * to the seller's tray, and the coins, the stacks and the stall's state are checked along the way.
 * Choosing has to come before carrying, since the suitcase gets its item and its bills from the
 * choice, and both helpers let the game run on afterwards so that the bills have settled before
 * the checks. Two tests need no stall and check the layout of the bills and the coin offer alone,
 * and the last one meets the seller outside his mission.
 */
#include "content/kit/Widgets.h"
#include "engine/core/Display.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/WorldLabel.h"
#include "framework/config/GameConfig.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigames/yard/RoundProgression.h"
#include "minigames/yard/yardshop/Screen_YardShop.h"
#include "minigames/yard/yardshop/ShopDollar.h"
#include "minigames/yard/yardshop/ShopItemCostTable.h"
#include "minigames/yard/yardshop/ShopSuitcase.h"
#include "minigames/yard/yardshop/ShopSuitcaseDollarPosition.h"
#include "minigames/yard/yardshop/ShopZoneDollarTarget.h"
#include "minigames/yard/yardshop/YardShop.h"
#include "minigames/yard/yardshop/YardShopGetOutController.h"
#include "minigames/yard/yardshop/YardShopItem.h"
#include "play/FlowScreens.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"
#include "ui/screens/Screen_AddCoinsRV.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using eStep = YardShop::eStateProgression;

TEST(ShopSuitcaseLayout, EachStackTakesAtMostThreeBillsAPassAndNoMoreThanFitUnderTheNextValue) {
    const std::vector<int> values{1, 5, 10, 20, 50, 100};
    // Passes run from the smallest value up until nothing more fits. For 37 the first takes three
    // 1s, two 5s and two 10s, leaving 4; the next takes three 1s and the last a single one, which
    // makes 7, 2 and 2.
    EXPECT_EQ(ShopSuitcase::Layout(values, 37), (std::vector{7, 2, 2, 0, 0, 0}));
    EXPECT_EQ(ShopSuitcase::Layout(values, 100), (std::vector{10, 4, 3, 2, 0, 0})) << "no bill of 100";
    EXPECT_EQ(ShopSuitcase::Layout(values, 237), (std::vector{12, 5, 4, 3, 2, 0}));
    EXPECT_EQ(ShopSuitcase::Layout(values, 0), (std::vector{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ShopSuitcase::Layout({5, 10}, 17), (std::vector{3, 0})) << "a rest below the smallest bill ends it";
}

TEST(YardShopOffer, IsTheShortfallAndFifteenInTensAtLeastTen) {
    // The shortfall plus 15 is cut down to a whole ten: 12 gives 27 and so 20, 16 gives 31 and so
    // 30. Missing 0 gives 15 and so the least offer, 10.
    for (const auto& [missing, offered] : {std::pair{1, 10}, {10, 20}, {12, 20}, {16, 30}, {25, 40}, {0, 10}})
        EXPECT_EQ(YardShop::CoinsOffered(missing), offered) << missing;
}

/// The stall on its own in the yard, to a gang member.
class GangStall : public testing::Test {
protected:
    // Called by the tests and not from a SetUp, so that a test can set the coins first; the
    // mission's start then tops them up.
    void launch() {
        LevelCase{GameConstants::eMiniGameType::YardShop}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }
    /// Walks to the mission's marker and waits for the choice.
    void startMission() {
        launch();
        ASSERT_TRUE(m_Player.PlayUntil([] { return step() == eStep::SelectItem; }));
    }

    static YardShop& shop() { return *Scene::Find<YardShop>(); }
    static ShopSuitcase& suitcase() { return *shop().m_ShopSuitcase; }
    static eStep step() { return shop().StateProgression(); }
    static int coins() { return StorageManager::Instance().CoinsAmount(); }
    // Throws instead of asserting, because gtest's ASSERT macros return from the function without
    // a value and this one has to give back a reference.
    static ShopSuitcaseDollarPosition& stack(int i_Value) {
        for (const Ref<ShopSuitcaseDollarPosition>& stack : suitcase().m_DollarPositions)
            if (stack->DollarCost() == i_Value) return *stack;
        throw std::runtime_error("no stack of that value");
    }
    // The cost on the chosen item falls with each bill paid, so it reads as the rest still owed:
    // 15, then 5 after a ten.
    static int owed() { return suitcase().m_Item->ShopItemCostTable->Cost(); }

    /// Taps the item of that price, and waits for the suitcase.
    void choose(int i_Cost) {
        for (const Ref<YardShopItem>& item : shop().m_YardShopItems) {
            if (item->ShopItemCostTable->Cost() != i_Cost) continue;
            ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenPointOf(item->Object().Position() + Vec3(0, 0.12f, 0)))));
            ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::Shop; }, 5));
            m_Game.Run(1); // the bills fly in
            return;
        }
        FAIL() << "nothing costs " << i_Cost;
    }
    /// Carries the top bill of the stack to the point and lets go there.
    void carry(ShopSuitcaseDollarPosition& i_From, Vec3 i_Onto) {
        ASSERT_TRUE(i_From.m_FirstDollar);
        const Ref<ShopDollar> bill = i_From.m_FirstDollar;
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenPointOf(bill->Object().Position()))));
        // Proves that the finger picked up a bill; after a press beside it, the rest of the drag
        // would mean nothing.
        ASSERT_EQ(suitcase().State(), ShopSuitcase::eState::DragDollar);
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().MoveTo(ScreenPointOf(i_Onto), 1.5f)));
        m_Game.Run(0.5f);
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
        m_Game.Run(1);
    }
    static Vec3 tray() { return suitcase().ShopZoneDollarTarget()->m_DollarTarget->Position(); }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(GangStall, TheMissionTopsUpTheCoinsAndEndsWithItsThirdPurchaseWhichJumpsToThePlayer) {
    StorageManager::Instance().SetCoinsAmount(40);
    startMission();
    EXPECT_EQ(coins(), 100) << "30, 15 and 45, and 10 more";
    const RoundProgression& row = *MenuManager::Instance().GetMenuScreen<Screen_YardShop>()->m_MiniGameRoundProgression;
    EXPECT_EQ(row.IconCount(), 3);

    choose(15);
    // The Ref goes empty when its object is destroyed, which is how the check further down sees
    // that the soda has gone.
    const Ref<YardShopItem> soda = suitcase().m_Item;
    // Ten 1s, four 5s, three 10s and two 20s make 10 + 20 + 30 + 40 = 100, the whole purse, which
    // leaves no bill for the larger stacks.
    EXPECT_EQ(std::vector({stack(1).Amount(), stack(5).Amount(), stack(10).Amount(), stack(20).Amount()}),
              (std::vector{10, 4, 3, 2}));
    EXPECT_FALSE(stack(100).m_FirstDollar);
    carry(stack(10), tray());
    EXPECT_EQ(owed(), 5);
    EXPECT_EQ(coins(), 90);
    carry(stack(5), tray());
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::SelectItem; }, 5));
    EXPECT_EQ(coins(), 85);
    m_Game.Run(1.5f);
    EXPECT_FALSE(soda) << "the bought item has jumped to him and gone";
    EXPECT_EQ(shop().m_YardShopItems.size(), 2u);

    ASSERT_TRUE(m_Player.WinLevel());
}

// Each of the goods shows its name over its price, and the line says how many he is sent for.
TEST_F(GangStall, TheGoodsAreNamedAndTheLineSaysHowManyToBuy) {
    StorageManager::Instance().SetCoinsAmount(100);
    startMission();
    m_Game.Run(1);
    for (const Ref<YardShopItem>& item : shop().m_YardShopItems) {
        std::vector<std::string> shown;
        for (const WorldLabel* label : item->Object().GetAllInChildren<WorldLabel>())
            if (!label->Text().starts_with("$")) shown.push_back(label->Text());
        const auto look =
            std::ranges::find_if(item->m_Skins, [](const Ref<SceneObject>& i_Skin) { return i_Skin->IsActiveSelf(); });
        ASSERT_NE(look, item->m_Skins.end());
        // The lists must match whole: one label besides the price, bearing the name of the skin
        // that shows.
        EXPECT_EQ(shown, std::vector{(*look)->Name()});
    }
    const SceneObject* hint = Scene::FindByName("ChooseHint");
    ASSERT_TRUE(hint && hint->IsActiveInHierarchy());
    EXPECT_THAT(hint->GetInChildren<Label>()->Text(), testing::HasSubstr("Buy 3 goods"));
}

TEST_F(GangStall, ABillWorthMoreThanIsOwedComesBackWhileOnTheSmallerStackItBreaksIntoChange) {
    startMission();
    choose(15);
    carry(stack(20), tray());
    EXPECT_EQ(owed(), 15) << "the seller takes no bill over what is owed";
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(stack(20).Amount(), 2);

    // The twenty becomes 20 / 10 = 2 tens, so the stack goes from 3 to 5 and the total stays 100,
    // as no coin is spent.
    carry(stack(20), stack(10).Object().Position());
    EXPECT_EQ(stack(20).Amount(), 1);
    EXPECT_EQ(stack(10).Amount(), 5) << "a twenty is two tens";
    EXPECT_EQ(coins(), 100);

    carry(stack(1), tray() + Vec3(0, 0, -0.6f));
    EXPECT_EQ(stack(1).Amount(), 10) << "dropped anywhere else, it goes back to its stack";
    EXPECT_TRUE(stack(1).m_FirstDollar && stack(1).m_SecondDollar) << "a stack shows two bills";
    EXPECT_EQ(stack(1).Object().GetAllInChildren<ShopDollar>().size(), 2u) << "and no more";
}

TEST_F(GangStall, TooFewCoinsBringAnOfferOfTheMissingOnesAndClosingTheStallWinsEvenTheMission) {
    startMission();
    // Set after the mission has begun, because its start would top the coins up again. An item of
    // 15 is then 10 short, and 10 + 15 = 25 is cut to the 20 on the button.
    StorageManager::Instance().SetCoinsAmount(5);
    // choose() would wait for the Shop state, which is not reached without the coins, so the item
    // is tapped here directly.
    for (const Ref<YardShopItem>& item : shop().m_YardShopItems) {
        if (item->ShopItemCostTable->Cost() != 15) continue;
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap(ScreenPointOf(item->Object().Position() + Vec3(0, 0.12f, 0)))));
    }
    EXPECT_EQ(step(), eStep::NoCoins);
    ASSERT_TRUE(m_Game.RunUntil([] { return step() == eStep::SelectItem; }, 2));
    const auto* offer = MenuManager::Instance().GetMenuScreen<Screen_AddCoinsRV>();
    ASSERT_TRUE(m_Game.RunUntil([offer] { return offer->IsOpen(); }, 2));
    EXPECT_EQ(LabelOf(*offer->m_Claim).Text(), "GET 20") << "10 short";
    EXPECT_EQ(coins(), 5);
    ASSERT_TRUE(m_Game.Play(AnswerCoinOffer(m_Game.Touch(), eVideos::Decline)));

    std::vector<eStep> steps;
    // Subscribed only now, so the list holds just the steps that closing brings.
    YardShop::OnStateProgressionUpdated.Subscribe([&steps](YardShop&, eStep i_Step) { steps.push_back(i_Step); });
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("CloseShop")));
    EXPECT_EQ(steps, (std::vector{eStep::Completed, eStep::Idle}));
    EXPECT_TRUE(m_Player.WinLevel()) << "with no purchase made";
}

TEST(YardShopRefusal, ASellerSendsAStrangerAwayOnceAnEntryUntilHeHasDone) {
    GameHarness game;
    game.SetDays({{GameConstants::eMiniGameType::GymNext, GameConstants::eMiniGameType::YardShop,
                   GameConstants::eMiniGameType::GymNext}})
        .StartAtLevel(2)
        .Launch();
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    YardShop& shop = *Scene::Find<YardShop>();
    EXPECT_FALSE(shop.m_RootController->IsActiveSelf());
    auto& refusal = *shop.m_GetOutController->Get<YardShopGetOutController>();
    const Vec3 counter = shop.Object().Position() + Vec3(0, 0, -1.1f);
    ASSERT_TRUE(game.Play(SteerTo(game.Touch(), counter)));
    EXPECT_TRUE(refusal.IsRefusing());
    // Leaving and returning straight away does not keep the refusal going: after a further 3 it
    // has ended. It takes another exit and entry after that to bring the next one.
    ASSERT_TRUE(game.Play(SteerTo(game.Touch(), counter + Vec3(0, 0, -1.8f))));
    ASSERT_TRUE(game.Play(SteerTo(game.Touch(), counter)));
    game.Run(3);
    EXPECT_FALSE(refusal.IsRefusing()) << "it played once";
    ASSERT_TRUE(game.Play(SteerTo(game.Touch(), counter + Vec3(0, 0, -1.8f))));
    ASSERT_TRUE(game.Play(SteerTo(game.Touch(), counter)));
    EXPECT_TRUE(refusal.IsRefusing()) << "and plays again at the next entry";
}

} // namespace
} // namespace Cellblock
