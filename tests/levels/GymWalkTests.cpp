/*
 * Checks the two walks out of the gym, one to the yard and one to the cells, which share a rule:
 * the exit is dead until the player has changed at the lockers. A fixture templated on the level
 * type holds the common launch and the clothes change. Each test first drops the player on the
 * exit too early, puts him back, then changes and walks out properly.
 */
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinSimple.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/day3walks/Day3GotoCell.h"
#include "minigames/yard/exittoyard/Day3GotoYard.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

/// The outfit that the player's skin shows.
std::string wearing(const CharacterController& i_Player) {
    // An outfit is judged by its first object alone, and the first one found active wins. Outfits
    // without objects are skipped, and the result is empty when none is shown. The skin has to be
    // a SkinSimple.
    const auto* skin = dynamic_cast<const SkinSimple*>(i_Player.Skin().Get());
    for (const SkinSimple::SkinData& outfit : skin->m_SkinDatas)
        if (!outfit.m_GameObjects.empty() && outfit.m_GameObjects.front()->IsActiveSelf()) return outfit.Name;
    return "";
}

const std::string& daySuit() {
    return GameConfig::Instance().Settings.Skin.PlayerSkinName();
}

/// Both walks leave the gym the same way: nothing counts before the change of clothes.
template <class TLevel>
class GymWalk : public testing::Test {
protected:
    static TLevel& level() { return *Scene::Find<TLevel>(); }
    static void putPlayerAt(Vec3 i_Point) { level().m_PlayerMoveController->Object().SetPosition(i_Point); }

    void launch(GameConstants::eMiniGameType i_Kind) {
        LevelCase{i_Kind}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
    }
    // Needs a player who has not changed yet, with the exit's marker still off. The marker
    // lighting up is the sign that the change is done, and by then the locker's own marker has to
    // be gone.
    void changeClothes() {
        EXPECT_FALSE(level().m_Marker->Object().IsActiveSelf());
        EXPECT_NE(wearing(*level().m_Player), daySuit());
        ASSERT_TRUE(m_Player.PlayUntil([] { return level().m_Marker->Object().IsActiveSelf(); }));
        EXPECT_EQ(wearing(*level().m_Player), daySuit());
        EXPECT_FALSE(level().m_LockerMarker->Object().IsActiveSelf());
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
};

using ToTheYard = GymWalk<Day3GotoYard>;
using ToTheCells = GymWalk<Day3GotoCell>;

TEST_F(ToTheYard, TheDoorOpensOnlyAfterTheChangeAndTheYardEndsOnlyTheWalkOut) {
    launch(GameConstants::eMiniGameType::ExitToYardDay3);
    const Vec3 start = level().m_PlayerMoveController->Object().Position();
    // He is placed right on the yard's trigger for a second and then taken back, which must not
    // complete the level.
    putPlayerAt(level().m_ExitToYardTrigger->Object().Position());
    m_Game.Run(1);
    putPlayerAt(start);
    m_Game.Run(0.2f);
    EXPECT_NE(level().State(), MiniGameBase::eState::Completed) << "the yard before the door's marker";
    changeClothes();

    ASSERT_TRUE(m_Player.PlayUntil(
        [] { return level().StateProgression() == Day3GotoYard::eStateProgression::AnimationToTarget; }));
    EXPECT_FALSE(level().m_PlayerMoveController->InputWorks());
    // The game merely runs on here, without the simulated player: once input is cut, the walk out
    // has to finish by itself.
    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() == MiniGameBase::eState::Completed; }));
    EXPECT_EQ(CameraRoot::Instance().m_TargetType, CameraRoot::eTargetType::None);
}

TEST_F(ToTheCells, TheWayOutCountsOnlyAfterTheChange) {
    launch(GameConstants::eMiniGameType::Day3GotoCellAfterGym);
    const Vec3 start = level().m_PlayerMoveController->Object().Position();
    // The same early visit as in the yard walk, here to the level's own marker while that is still
    // inactive.
    putPlayerAt(level().m_Marker->Object().Position());
    m_Game.Run(1);
    putPlayerAt(start);
    m_Game.Run(0.2f);
    EXPECT_NE(level().State(), MiniGameBase::eState::Completed);
    changeClothes();

    ASSERT_TRUE(m_Player.EndLevel());
    EXPECT_EQ(level().State(), MiniGameBase::eState::Completed);
}

} // namespace
} // namespace Cellblock
