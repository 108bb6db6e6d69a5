#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/config/eTags.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPlayerFollow.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictim.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictimGroup.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

using Mission = MiniGameAssassinInHallway;
using Officer = CharacterAssassinInHallwayPolice;

class Hallway : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::AssassinInHallway}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        Mission::OnPlayerWin.Subscribe([this] { ++m_Wins; });
        Mission::OnPlayerFail.Subscribe([this] { ++m_Fails; });
    }

    static Mission& level() { return *Scene::Find<Mission>(); }
    static CharacterPlayerAssassinInHallway& assassin() { return *level().m_CharacterPlayer; }
    static CharacterAssassinInHallwayVictim& victim() { return *Scene::Find<CharacterAssassinInHallwayVictim>(); }
    static CharacterAssassinInHallwayBase& bystander() { return *Scene::Find<CharacterAssassinInHallwayVictimGroup>(); }

    void start() { ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("StartHint"))); }
    void putAt(Vec3 i_Position) {
        assassin().Object().SetPosition(i_Position);
        m_Game.Run(0.05f);
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    int m_Wins = 0, m_Fails = 0;
};

TEST_F(Hallway, ThePressThatClosesTheHintWalksAndDragsSteer) {
    ButtonJoystickBase::TapDownListeners.Raise({});
    EXPECT_FALSE(assassin().IsWalk()) << "before the play";

    ASSERT_TRUE(m_Game.RunUntil([] { return CanTap("StartHint"); }));
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f))));
    m_Game.Run(0.1f);
    EXPECT_TRUE(assassin().IsWalk());
    for (const auto& [drag, yaw] : {std::pair{Vec2(0, -1), 180.f}, {Vec2(-1, 0), -90.f}, {Vec2(1, 1), 45.f}}) {
        ButtonJoystickBase::DragListeners.Raise(drag, 1, {});
        EXPECT_LT(Angle(assassin().m_RotationTarget, Euler(0, yaw, 0)), 0.1f) << yaw;
    }
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    m_Game.Run(0.05f);
    EXPECT_FALSE(assassin().IsWalk());
}

TEST_F(Hallway, TheBlowShutsOutALaterBumpAndAllInput) {
    start();
    EXPECT_EQ(assassin().m_Knife->Parent(), assassin().Skin()->AssassinInHallwayKnifeSpine);
    putAt(victim().Object().Position() + Vec3(0, 0, -0.7f));
    level().PlayerTriggerToObstacle(assassin(), bystander());
    ButtonJoystickBase::TapDownListeners.Raise({});
    EXPECT_FALSE(assassin().IsWalk());

    ASSERT_TRUE(m_Game.RunUntil([] { return level().State() != Mission::eState::Playing; }, 6));
    EXPECT_EQ(level().State(), Mission::eState::Completed);
    EXPECT_EQ(std::pair(m_Wins, m_Fails), std::pair(1, 0));
    EXPECT_EQ(assassin().m_Knife->Parent(), assassin().Skin()->AssassinInHallwayKnifeHand);
    EXPECT_EQ(victim().Animator().StateName(), "Fall");
}

TEST_F(Hallway, ABumpShutsOutTheBlowAndEveryWitnessStopsTurnsAndScreams) {
    start();
    const Vec3 stop = Scene::Find<Officer>()->Object().Position();
    putAt(bystander().Object().Position() + Vec3(0, 0, -0.5f));
    level().PlayerTriggerToVictim(assassin(), victim());
    m_Game.Run(2.3f);

    EXPECT_EQ(level().State(), Mission::eState::Fail);
    EXPECT_EQ(std::pair(m_Wins, m_Fails), std::pair(0, 1));
    EXPECT_NEAR(assassin().m_Knife->Position().y, assassin().m_KnifeFailAnimation.PositionY, 0.001f);
    EXPECT_LT(Distance(Scene::Find<Officer>()->Object().Position(), stop), 0.1f);
    for (const auto* witness : Scene::FindAll<CharacterAssassinInHallwayBase>()) {
        const SceneObject& object = witness->Object();
        EXPECT_LT(Angle(object.Forward(), assassin().Object().Position() - object.Position()), 5);
        EXPECT_EQ(witness->Animator().StateName(), object.HasTag(eTags::Police) ? "Alarm" : "Panic");
    }
}

TEST_F(Hallway, OnlyPeopleCountAndAnOfficersBatonIsPartOfHim) {
    start();
    for (const eTags tag : {eTags::Victim, eTags::Police, eTags::VictimGroup}) {
        SceneObject& dummy = level().Object().AddChild("Dummy", assassin().Object().Position());
        dummy.SetTag(tag);
        dummy.Add<SphereCollider>(1).SetTrigger();
    }
    Officer& officer = *Scene::Find<Officer>();
    officer.m_Agent->Stop();
    putAt(officer.Object().TransformPoint({0, 0, -1.1f}));
    EXPECT_TRUE(level().InputWorks());
    putAt(officer.Object().TransformPoint({0, 0, 1.1f}));
    EXPECT_EQ(m_Fails, 1);
}

TEST_F(Hallway, EveryPatrolKeepsCrossingTheMiddle) {
    const std::vector<Officer*> officers = Scene::FindAll<Officer>();
    std::vector<int> crossings(officers.size());
    for (int step = 0; step < 40; ++step) {
        std::vector<bool> wasLeft;
        for (const Officer* officer : officers) wasLeft.push_back(officer->Object().Position().x < 0);
        m_Game.Run(0.5f);
        for (size_t i = 0; i < officers.size(); ++i)
            crossings[i] += wasLeft[i] != (officers[i]->Object().Position().x < 0);
    }
    for (size_t i = 0; i < officers.size(); ++i) EXPECT_EQ(crossings[i] >= 4, officers[i]->m_IsCanMove) << i;
}

TEST_F(Hallway, TheCompanionSetsOffOnlyOnceHeIsLeftBehind) {
    const auto& companion = *Scene::Find<CharacterAssassinInHallwayPlayerFollow>();
    start();
    m_Game.Run(1);
    const Vec3 place = companion.Object().Position();
    EXPECT_FALSE(companion.Animator().GetBool("Walk")) << "the tap's short step is within his slack";
    putAt(assassin().Object().Position() + Vec3(0, 0, 2));
    m_Game.Run(0.3f);
    EXPECT_TRUE(companion.Animator().GetBool("Walk"));
    m_Game.Run(2);
    EXPECT_NEAR(companion.Object().Position().z, place.z + 2, 0.3f);
}

} // namespace
} // namespace Cellblock
