/*
 * Checks how singletons are created and kept, in which order the managers boot, and how screens,
 * pools and manager references react to a reset. Several cases build a small scene inside
 * Scene::Load, so components are configured before the test reads them through Instance(); the
 * boot case launches a whole GameHarness with probes planted between the managers. Screens and
 * pools are reset by raising GameManager::OnGameReset, while the references are refilled by
 * calling Reset directly.
 */
#include "framework/core/GameManager.h"
#include "framework/core/Managers.h"
#include "framework/screens/MenuManager.h"
#include "framework/screens/MenuScreensRefs.h"
#include "framework/services/HapticManager.h"
#include "framework/services/InputManager.h"
#include "framework/services/PoolManager.h"
#include "framework/services/SoundManager.h"
#include "framework/storage/StorageManager.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace Cellblock {
namespace {

using testing::ElementsAre;

class Warden final : public Singleton<Warden> {
public:
    int m_SetUps = 0;

private:
    void OnAwakeEvent() override { ++m_SetUps; }
};

TEST(Singleton, IsCreatedOnDemandAndTheFirstOneWins) {
    Harness app;
    EXPECT_TRUE(Warden::IsInstanceNull());
    Warden& first = Warden::Instance();
    EXPECT_THAT(first.Object().Name(),
                testing::AllOf(testing::StartsWith("[Singleton] Cellblock::"), testing::EndsWith("Warden")));
    EXPECT_EQ(first.m_SetUps, 1);

    // The duplicate has to be inspected before the step: it exists right after Add without having
    // been set up, and the step then destroys it, which turns the Ref false.
    const Ref<Warden> second = Scene::Create("Second").Add<Warden>();
    EXPECT_EQ(second->m_SetUps, 0);
    app.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Warden::Instance(), &first);
}

TEST(Singleton, AKeptOneLeavesItsParentAndSurvivesALoad) {
    Harness app;
    Scene::Load([](SceneObject& i_Root) { i_Root.AddChild("Warden").Add<Warden>().DontDestroyLoad = true; });
    const Ref<Warden> kept = Warden::Instance();
    Scene::Load([](SceneObject&) {});
    EXPECT_TRUE(kept);
}

/// Runs a check at a given place in the order of creation.
class Probe final : public Component {
public:
    Probe(int i_Order, Action i_Check) : m_Order(i_Order), m_Check(std::move(i_Check)) {}
    int ExecutionOrder() const override { return m_Order; }

private:
    void OnCreate() override { m_Check(); }

    int m_Order;
    Action m_Check;
};

TEST(Boot, TheManagersComeUpInOrder) {
    std::vector<int> managersUp;
    const auto count = [&] {
        // The position of the first false is the length of the unbroken run of managers that are
        // up. {true, true, false, true, false, false} gives 2, so a manager that is up too early
        // isn't counted, and six trues give 6.
        const bool isUp[] = {StorageManager::Instance().GameLaunchCount() == 1,
                             PoolManager::Instance().Object().ChildCount() == 1,
                             !InputManager::IsInstanceNull(),
                             StorageManager::Instance().CurrentLevel() == 1,
                             MenuManager::Instance().MenuScreensRefs != nullptr,
                             !SoundManager::IsInstanceNull()};
        managersUp.push_back(static_cast<int>(std::ranges::find(isUp, false) - std::begin(isUp)));
    };

    GameHarness game;
    game.AmendScene([&](SceneObject& i_Root) {
        // One probe runs ahead of all six managers and one after each in turn, so the run grows by
        // one per probe: 0 at -301, 1 at -299, up to 6 at -49.
        for (const int order : {-301, -299, -84, -74, -69, -54, -49}) i_Root.Add<Probe>(order, count);
    });
    game.Launch();
    EXPECT_THAT(managersUp, ElementsAre(0, 1, 2, 3, 4, 5, 6));

    game.Run(2);
    for (const SceneObject* root : Scene::Roots())
        EXPECT_THAT(root->Name(), testing::Not(testing::StartsWith("[Singleton]")));
}

class PlainScreen final : public MenuScreenBase {};

// Its opening animation only activates the object and doesn't report its end, so the screen
// doesn't count as opened until FinishOpening is called.
class SlowScreen final : public MenuScreenBase {
public:
    void FinishOpening() { OnScreenOpenEnd(); }

private:
    void OpenAnim() override { Object().SetActive(true); }
};

TEST(Screens, AreOpenedByClassNameAndPutBackByAReset) {
    Harness app;
    Scene::Load([](SceneObject& i_Root) {
        i_Root.Add<MenuManager>();
        i_Root.Add<MenuScreensRefs>();
        // First is inactive and lies a level deeper than Second, yet the lookup by type must
        // return it.
        i_Root.AddChild("Nested").AddChild("First").Add<PlainScreen>().Object().SetActive(false);
        i_Root.AddChild("Second").Add<PlainScreen>();
        i_Root.AddChild("Slow").Add<SlowScreen>().HideOnReset = false;
    });
    MenuManagerBase& menus = MenuManager::Instance();
    const SceneObject& first = menus.GetMenuScreen<PlainScreen>()->Object();
    EXPECT_EQ(first.Name(), "First");

    menus.OpenMenuScreen("Screen_Unknown");
    EXPECT_FALSE(menus.IsScreenOpened("Screen_Unknown"));
    menus.OpenMenuScreen("SlowScreen");
    EXPECT_FALSE(menus.IsScreenOpened("SlowScreen"));
    menus.GetMenuScreen<SlowScreen>()->FinishOpening();
    EXPECT_TRUE(menus.IsScreenOpened("SlowScreen"));

    // Screens are opened by class name, but OpenedScreens holds object names. After two opens and
    // one CloseAll a single "First" is left in the list; the reset below empties it.
    menus.OpenMenuScreen("PlainScreen");
    menus.OpenMenuScreen("PlainScreen");
    menus.CloseAll();
    EXPECT_THAT(menus.OpenedScreens, ElementsAre("First"));

    menus.OpenMenuScreen("PlainScreen");
    GameManager::OnGameReset.Raise();
    EXPECT_TRUE(menus.OpenedScreens.empty());
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(Scene::FindByName("Slow"));
    EXPECT_TRUE(Scene::FindByName("Second"));
}

TEST(Pools, ReuseTheirObjectsGrowWhenDryAndTakeAllBackAtAReset) {
    Harness app;
    Scene::Load([](SceneObject& i_Root) {
        auto& definitions = i_Root.Add<PoolManager>().PoolItemsDefinition;
        definitions[ePoolType::CoinUI].Prefab = {"Coin", [](SceneObject&) {}};
        definitions[ePoolType::CoinUI].InitialQuantity = 2;
        definitions[ePoolType::CollectableUI].UseList = true;
    });
    PoolManager& pools = PoolManager::Instance();
    // Neither type can supply an object: CollectableUI is configured without a prefab, and
    // CollectableEarnMessage is not configured here at all, so both calls must return null.
    EXPECT_EQ(pools.Dequeue(ePoolType::CollectableUI), nullptr);
    EXPECT_EQ(pools.Dequeue(ePoolType::CollectableEarnMessage, {1, 2, 3}), nullptr);

    SceneObject* coin = pools.Dequeue(ePoolType::CoinUI);
    EXPECT_EQ(coin->Name(), "CoinUI Pool 1");
    SceneObject* holder = coin->Parent();
    // Returning the same coin twice must store it once. Were it stored twice, the second Dequeue
    // below would hand out the coin again instead of Pool 0.
    pools.Queue(ePoolType::CoinUI, *coin);
    pools.Queue(ePoolType::CoinUI, *coin);
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI, {1, 2, 3}), coin);
    EXPECT_EQ(coin->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI)->Name(), "CoinUI Pool 0");
    EXPECT_EQ(pools.Dequeue(ePoolType::CoinUI)->Name(), "CoinUI Pool ");

    // The coin leaves its holder and was placed at (1, 2, 3), so the reset has to reparent it,
    // deactivate it and clear its position along with the other two.
    coin->SetParent(nullptr);
    GameManager::OnGameReset.Raise();
    EXPECT_EQ(holder->ChildCount(), 3);
    for (const SceneObject* pooled : holder->Children()) {
        EXPECT_FALSE(pooled->IsActiveSelf());
        EXPECT_EQ(pooled->Position(), Vec3(0));
    }
}

TEST(Managers, AResetFillsOnlyTheMissingReferencesFromTheChildren) {
    Harness app;
    SceneObject& root = Scene::Create("Managers");
    auto& managers = root.Add<Managers>();
    auto& haptics = root.AddChild("Haptics").Add<HapticManager>();
    const Ref<HapticManager> authored = Scene::Create("Elsewhere").Add<HapticManager>();
    // This reference points outside the hierarchy of Managers, so a Reset that overwrote filled
    // references would replace it with the child called Haptics.
    managers.HapticManager = authored;
    auto& storage = root.AddChild("Deep").AddChild("Storage").Add<StorageManager>();
    managers.Reset();
    EXPECT_EQ(managers.Storage.Get(), &storage);
    EXPECT_EQ(managers.HapticManager, authored);
    EXPECT_NE(managers.HapticManager.Get(), &haptics);
    EXPECT_FALSE(managers.Ads);
}

TEST(Pools, BuiltInAdvanceAreTakenAsTheyAreAndRebuiltWhenTheyDoNotMatch) {
    const auto load = [](int i_Holders) {
        Scene::Load([=](SceneObject& i_Root) {
            SceneObject& object = i_Root.AddChild("Pools");
            auto& pools = object.Add<PoolManager>();
            pools.PoolItemsDefinition[ePoolType::CoinUI].Prefab = {"Coin", [](SceneObject&) {}};
            pools.PoolItemsDefinition[ePoolType::CoinUI].InitialQuantity = 1;
            pools.PoolHolder = object.AddChild("Pool Holder");
            SceneObject& coins = pools.PoolHolder->AddChild("CoinUI");
            for (const char* name : {"Ready A", "Ready B"}) coins.AddChild(name).SetActive(false);
            // The spare holder makes two holders for one configured type, a mismatch that has the
            // ready pool discarded and built afresh.
            if (i_Holders > 1) pools.PoolHolder->AddChild("Spare");
        });
    };
    Harness app;
    load(1);
    PoolManager& pools = PoolManager::Instance();
    // InitialQuantity is 1, yet both ready objects are available: a matching pool is taken with
    // the children it has.
    EXPECT_EQ(pools.AvailableObjects.at(ePoolType::CoinUI).size(), 2u);
    SceneObject* coin = pools.Dequeue(ePoolType::CoinUI);
    EXPECT_EQ(coin->Name(), "Ready B");
    EXPECT_EQ(pools.ActiveObjects.at(ePoolType::CoinUI).size(), 1u);
    EXPECT_EQ(pools.PoolHolderType.at(ePoolType::CoinUI).Get(), coin->Parent());

    load(2);
    PoolManager& rebuilt = PoolManager::Instance();
    EXPECT_EQ(rebuilt.PoolHolder->ChildCount(), 1);
    EXPECT_EQ(rebuilt.Object().ChildCount(), 1);
    EXPECT_EQ(rebuilt.Dequeue(ePoolType::CoinUI)->Name(), "CoinUI Pool 0");
}

} // namespace
} // namespace Cellblock
