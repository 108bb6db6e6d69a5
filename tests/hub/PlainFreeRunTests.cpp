#include "framework/config/GameConfig.h"
#include "framework/config/GamePlayVariablesEditor.h"
#include "framework/screens/MenuManager.h"
#include "hub/freerun/FreeRun.h"
#include "hub/freerun/FreeRunJail.h"
#include "hub/freerun/MarkerFreeRunV2Exit.h"
#include "hub/room/Room.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "play/Player.h"
#include "play/Steering.h"

namespace Cellblock {
namespace {

// The plain walk that follows the last day when the game carries on.

class PlainFreeRun : public testing::Test {
protected:
    void SetUp() override {
        m_Game.SetDays({{GameConstants::eMiniGameType::GymNext}})
            .Configure([](GameConfig& io_Config) {
                io_Config.GamePlay.GameFinishedType = GameConstants::eGameFinishedType::Continue;
            })
            .StartAtLevel(2)
            .Launch();
        ASSERT_TRUE(m_Player.ReachLevel());
    }

    /// Walks onto the shown exit that does this, and waits for what it leads to.
    template <class TNext>
    void takeExit(bool i_IsToRoom, std::optional<FreeRun::eFreeRunStage> i_Stage = {}) {
        const MarkerFreeRunExit* exit = nullptr;
        for (const MarkerFreeRunExit* each : Scene::FindAll<MarkerFreeRunExit>())
            if (each->m_LoadRoom == i_IsToRoom && (!i_Stage || each->m_LoadStage == *i_Stage)) exit = each;
        ASSERT_TRUE(exit);
        const Ref<Marker> marker = exit->m_Marker;
        // An exit beside which he comes in shows only once he has stepped well away from it.
        const Vec3 at = Scene::Find<PlayerMoveController>()->Object().Position();
        if (!marker->Object().IsActiveInHierarchy()) {
            const Vec3 away = at + Normalized(at - marker->Object().Position()) * 4.f;
            ASSERT_TRUE(m_Game.Play(SteerTo(m_Game.Touch(), away)));
        }
        ASSERT_TRUE(m_Game.RunUntil([&marker] { return marker->Object().IsActiveInHierarchy(); }, 2));
        // Steering gives up where it makes no headway, and is asked again, as a scripted player is.
        for (int tries = 0; tries < 10 && marker && marker->Object().IsActiveInHierarchy(); ++tries)
            ASSERT_TRUE(m_Game.Play(WalkToMarker(m_Game.Touch(), marker)));
        ASSERT_TRUE(m_Game.RunUntil([] { return Scene::Find<TNext>() != nullptr; }, 10));
        m_Game.Run(0.5f);
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

TEST_F(PlainFreeRun, ItsGatesLeadBetweenTheJailAndTheYardAndTheCellsDoorBackToTheCell) {
    ASSERT_TRUE(Scene::Find<FreeRun>());
    const FreeRunJail& jail = *Scene::Find<FreeRunJail>();
    EXPECT_TRUE(MenuManager::Instance().IsScreenOpened("Screen_SimpleMove"));
    EXPECT_TRUE(jail.m_PlayerMoveController->InputWorks());

    takeExit<FreeRunYard>(false, FreeRun::eFreeRunStage::Yard);
    EXPECT_EQ(FreeRunJail::s_EnterType.Value(), FreeRunJail::eEnterType::Yard);
    EXPECT_TRUE(Scene::Find<FreeRunYard>()->m_PlayerMoveController->InputWorks());

    takeExit<FreeRunJail>(false, FreeRun::eFreeRunStage::Jail);
    const FreeRunJail& back = *Scene::Find<FreeRunJail>();
    EXPECT_LT(Distance(back.m_PlayerMoveController->Object().Position(), back.m_YardPlayerPosition->Position()), 0.5f);

    takeExit<Room>(true);
    EXPECT_FALSE(Scene::Find<FreeRun>());
}

} // namespace
} // namespace Cellblock
