#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "framework/config/eTags.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPlayerFollow.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayPolice.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictim.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictimGroup.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "play/Steering.h"
#include "ui/input/ButtonJoystickBase.h"

#include <algorithm>
#include <map>

namespace Cellblock {
namespace {

using Mission = MiniGameAssassinInHallway;
using Officer = CharacterAssassinInHallwayPolice;

class Hallway : public testing::Test {
protected:
    void SetUp() override {
        LevelCase{GameConstants::eMiniGameType::AssassinInHallway}.Launch(m_Game);
        ASSERT_TRUE(m_Player.ReachLevel());
        countEndings();
    }

    /// A level of its own, with its endings counted afresh.
    [[nodiscard]] bool relaunch() {
        m_Game.Relaunch();
        if (!m_Player.ReachLevel()) return false;
        countEndings();
        m_Wins = m_Fails = 0;
        return true;
    }
    void countEndings() {
        Mission::OnPlayerWin.Subscribe([this] { ++m_Wins; });
        Mission::OnPlayerFail.Subscribe([this] { ++m_Fails; });
    }

    static Mission& level() { return *Scene::Find<Mission>(); }
    static CharacterPlayerAssassinInHallway& assassin() { return *level().m_CharacterPlayer; }
    static CharacterAssassinInHallwayVictim& victim() { return *Scene::Find<CharacterAssassinInHallwayVictim>(); }
    static CharacterAssassinInHallwayBase& bystander() { return *Scene::Find<CharacterAssassinInHallwayVictimGroup>(); }

    void start() {
        ASSERT_TRUE(m_Game.RunUntil([] { return CanTap("StartHint"); }, 6));
        ASSERT_TRUE(m_Game.Play(m_Game.Touch().Tap("StartHint")));
        ASSERT_TRUE(m_Game.RunUntil([] { return level().InputWorks(); }, 3));
    }
    void putAt(Vec3 i_Position) {
        assassin().Object().SetPosition(i_Position);
        m_Game.Run(0.05f);
    }
    static const Officer& firstPatrol() {
        return *std::ranges::min(Scene::FindAll<Officer>(), {}, [](const Officer* i_One) {
            return i_One->m_IsCanMove ? i_One->Object().Position().z : 1e9f;
        });
    }

    GameHarness m_Game;
    Player m_Player{m_Game};
    int m_Wins = 0, m_Fails = 0;
};

struct Ring {
    SceneObject* Person;
    float Radius; ///< metres, as modelled
    float Margin; ///< metres either side of its edge that are sure to be outside or inside it
};

constexpr const char* k_Wait = "Let go and wait for his back";
constexpr const char* k_Go = "Go now, behind his back!";
constexpr const char* k_Coming = "He's coming! Out of his way!";

/// Whether the line under the day says so now.
bool isSaid(const std::string& i_Text) {
    return std::ranges::any_of(Scene::FindAll<Label>(),
                               [&](const Label* i_Label) { return i_Label->Text() == i_Text; });
}

/// The ring drawn on the floor round each person: the witnesses in the order they are found, and the snitch last.
std::vector<Ring> rings() {
    std::vector<Ring> edges;
    const auto add = [&](SceneObject& i_Person, const char* i_Ring, float i_Swell) {
        const auto* ring = i_Person.FindChild(i_Ring)->GetInChildren<MeshRenderer>();
        const float radius = ring->SharedMesh()->LocalBounds().Size().x / 2;
        edges.push_back({&i_Person, radius, 0.03f + radius * i_Swell});
    };
    for (auto* witness : Scene::FindAll<CharacterAssassinInHallwayBase>()) add(witness->Object(), "Ring", 0);
    add(Scene::Find<CharacterAssassinInHallwayVictim>()->Object(), "MarkerRing", 0.05f); // the marker's ring breathes
    return edges;
}

TEST_F(Hallway, TheHintWaitsForTheCameraToComeHomeAndThePressThatClosesItWalks) {
    const auto camera = [] { return Camera::Main()->Object().Position(); };
    m_Game.Run(0.5f);
    const Vec3 opening = camera();
    EXPECT_FALSE(CanTap("StartHint")) << "in the opening flight";
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f))));
    m_Game.Run(0.1f);
    EXPECT_FALSE(assassin().IsWalk() || level().InputWorks());
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));

    ASSERT_TRUE(m_Game.RunUntil([] { return CanTap("StartHint"); }, 6));
    const Vec3 home = camera();
    EXPECT_GT(Distance(home, opening), 5);
    m_Game.Run(0.3f);
    EXPECT_LT(Distance(camera(), home), 0.05f) << "the camera had stopped before the hint came";
    EXPECT_FALSE(level().InputWorks());

    // The one press closes the hint, begins the play and walks; drags steer, and letting go stops him.
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f))));
    m_Game.Run(0.1f);
    EXPECT_TRUE(level().InputWorks());
    EXPECT_TRUE(assassin().IsWalk());
    for (const auto& [drag, yaw] : {std::pair{Vec2(0, -1), 180.f}, {Vec2(-1, 0), -90.f}, {Vec2(1, 1), 45.f}}) {
        ButtonJoystickBase::DragListeners.Raise(drag, 1, {});
        EXPECT_LT(Angle(assassin().m_RotationTarget, Euler(0, yaw, 0)), 0.1f) << yaw;
    }
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    m_Game.Run(0.05f);
    EXPECT_FALSE(assassin().IsWalk());
}

TEST_F(Hallway, WhenHeLetsGoTheFloorStopsUnderHimAtOnce) {
    start();
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f))));
    m_Game.Run(1.2f);
    const auto camera = [] { return Camera::Main()->Object().Position(); };
    const Vec3 walked = assassin().Object().Position();
    ASSERT_GT(walked.z, 0.5f) << "he walks while the finger is down";
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
    m_Game.Run(0.1f);
    const Vec3 stopped = assassin().Object().Position(), view = camera();
    m_Game.Run(1);
    EXPECT_LT(Distance(assassin().Object().Position(), stopped), 0.01f);
    EXPECT_LT(Distance(walked, stopped), 0.2f) << "he went on after the release";
    // A view that still glides once he has stopped makes him seem to slide on.
    EXPECT_LT(Distance(camera(), view), 0.06f);
}

TEST_F(Hallway, ARingFlashesWhileHisFeetAreCloseToItAndNotOnceItIsOver) {
    start();
    SceneObject& person = bystander().Object();
    SceneObject& flash = *person.FindChild("Ring")->FindChild("Flash");
    float ring = 0;
    for (const Ring& other : rings()) {
        other.Person->SetActive(other.Person == &person);
        if (other.Person == &person) ring = other.Radius;
    }
    const auto seenLit = [&](float i_Seconds) {
        bool isLit = false;
        for (float t = 0; t < i_Seconds; t += 0.05f) {
            m_Game.Run(0.05f);
            isLit |= flash.IsActiveInHierarchy();
        }
        return isLit;
    };
    putAt(person.Position() + Vec3(ring + 0.9f, 0, 0));
    EXPECT_FALSE(seenLit(1)) << "well clear of it";
    putAt(person.Position() + Vec3(0, 0, -(ring + 0.3f)));
    EXPECT_TRUE(seenLit(0.3f)) << "a step from it";
    EXPECT_EQ(m_Fails, 0);
    putAt(person.Position());
    EXPECT_EQ(m_Fails, 1);
    EXPECT_FALSE(seenLit(1)) << "once he has bumped into him";
}

TEST_F(Hallway, AfterALossTheCameraStartsAtHomeAndTheFirstPressWalks) {
    ASSERT_TRUE(m_Player.LoseAndRetry());
    m_Game.Run(0.2f);
    ASSERT_TRUE(CanTap("StartHint")) << "the flight is not flown again";
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Press(ScreenAt(0.5f, 0.3f))));
    m_Game.Run(0.1f);
    EXPECT_TRUE(assassin().IsWalk());
    ASSERT_TRUE(m_Game.Play(m_Game.Touch().Release()));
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

TEST_F(Hallway, OnlyPeopleCount) {
    start();
    for (const eTags tag : {eTags::Victim, eTags::Police, eTags::VictimGroup}) {
        SceneObject& dummy = level().Object().AddChild("Dummy", assassin().Object().Position());
        dummy.SetTag(tag);
        dummy.Add<SphereCollider>(1).SetTrigger();
    }
    m_Game.Run(0.2f);
    EXPECT_TRUE(level().InputWorks());
    EXPECT_EQ(std::pair(m_Wins, m_Fails), std::pair(0, 0));
}

TEST_F(Hallway, HeIsCaughtOrWinsJustWhereHisFeetCrossARingFromAnySide) {
    const size_t people = rings().size();
    ASSERT_EQ(people, 9u);
    // Each person in a level of his own, alone in the hallway: no side of his ring catches from outside it, and the
    // side that this person is stepped into, a different one for each, catches from just inside.
    for (size_t i = 0; i < people; ++i) {
        if (i > 0) {
            ASSERT_TRUE(relaunch());
        }
        start();
        m_Wins = m_Fails = 0;
        const auto edges = rings();
        SceneObject& person = *edges[i].Person;
        const float outside = edges[i].Radius + edges[i].Margin, inside = edges[i].Radius - edges[i].Margin;
        for (const Ring& other : edges) other.Person->SetActive(other.Person == &person);
        if (auto* officer = person.Get<Officer>()) officer->m_Agent->Stop();
        const Vec3 at = person.Position();
        const auto side = [](float i_Yaw) { return Euler(0, i_Yaw, 0) * k_Forward; };
        for (float yaw = 0; yaw < 360; yaw += 45) {
            putAt(at + side(yaw) * outside);
            EXPECT_EQ(std::pair(m_Wins, m_Fails), std::pair(0, 0))
                << person.Name() << " at " << at.x << ", " << at.z << " from " << yaw;
        }
        const float yaw = 40.f * float(i);
        putAt(at + side(yaw) * inside);
        const bool isSnitch = i + 1 == people;
        EXPECT_EQ(std::pair(m_Wins, m_Fails), std::pair(int(isSnitch), int(!isSnitch)))
            << person.Name() << " at " << at.x << ", " << at.z << " from " << yaw;
    }
}

TEST_F(Hallway, ThePlayViewShowsTheWayAheadBelowTheHeadsUpDisplay) {
    start();
    m_Game.Run(1);
    const Vec3 feet = assassin().Object().Position();
    EXPECT_LT(ScreenPointOf(feet).y, ScreenAt(0, 0.4f).y) << "he stands in the lower part of the picture";
    // Far enough to see a patrol coming for a couple of seconds, and above the shoulders of one who stands there.
    const Vec3 ahead = feet + k_Forward * 7.f + k_Up * 1.8f;
    EXPECT_LT(ScreenPointOf(ahead).y, ScreenAt(0, 0.87f).y);
}

TEST_F(Hallway, TheViewKeepsToTheMiddleAsHeWeavesAndFollowsAsBeforeOnceTheLevelIsOver) {
    start();
    const auto viewAt = [&](float i_X) {
        putAt({i_X, 0, 1});
        m_Game.Run(1.5f);
        return Camera::Main()->Object().Position().x;
    };
    const float sway = viewAt(2.2f) - viewAt(-2.2f);
    EXPECT_GT(sway, 0.5f) << "it still follows him a little";
    EXPECT_LT(sway, 2) << "but not all the way across";

    putAt({0.2f, 0, -0.9f}); // where he starts
    ASSERT_TRUE(m_Player.WinLevel());
    ASSERT_TRUE(m_Game.RunUntil([] { return !Scene::Find<Mission>(); }, 30));
    EXPECT_EQ(CameraRoot::Instance().m_FollowData.ShareX, 1);
}

TEST_F(Hallway, WalkingUpToAPatrolSaysWhenToWaitAndWhenToGoAndStandingInHisWaySaysHeIsComing) {
    start();
    EXPECT_FALSE(isSaid(k_Wait)) << "at the start";
    const Officer& first = firstPatrol();
    // Short of his beat: to wait while he heads for the player's side, and to go once he heads away from it.
    ASSERT_TRUE(m_Game.RunUntil([&] { return std::abs(first.m_Agent->Velocity().x) > 0.3f; }, 5));
    const Vec3 at = first.Object().Position();
    const float heading = Sign(first.m_Agent->Velocity().x);
    putAt({heading * 1.2f, 0, at.z - 2.5f});
    EXPECT_TRUE(isSaid(k_Wait)) << "on the side he heads for";
    putAt({-heading * 1.2f, 0, at.z - 2.5f});
    EXPECT_TRUE(isSaid(k_Go)) << "on the side he has just left";
    putAt({0.9f, 0, at.z - 1});
    EXPECT_FALSE(isSaid(k_Wait)) << "a metre from it is no place to wait";

    // In his way, it warns while he comes, and not once he has gone by.
    putAt(at + Vec3(heading * 1.6f, 0, -0.4f));
    EXPECT_TRUE(isSaid(k_Coming));
    putAt(at + Vec3(-heading * 1.6f, 0, -0.4f));
    EXPECT_FALSE(isSaid(k_Coming)) << "behind his back";
    EXPECT_EQ(m_Fails, 0);
}

TEST_F(Hallway, APatrolIsSaidToBeComingJustWhereHisRingWouldPassOverTheFeetOfOneWhoStandsStill) {
    // Across the middle of the first beat, on the near side just inside the band that his ring sweeps, and on the far
    // side a step outside it.
    for (const float side : {-1.f, 1.f}) {
        const bool isInside = side < 0;
        if (!isInside) {
            ASSERT_TRUE(relaunch());
        }
        start();
        m_Fails = 0;
        // Alone with the officer: the minder, following him there, would cross the beat and turn the officer aside.
        Scene::Find<CharacterAssassinInHallwayPlayerFollow>()->Object().SetActive(false);
        const Officer& officer = firstPatrol();
        float ring = 0;
        for (const Ring& edge : rings())
            if (edge.Person == &officer.Object()) ring = edge.Radius;
        putAt({0, 0, officer.Object().Position().z + side * (isInside ? ring - 0.05f : ring + 0.15f)});
        bool isWarned = false;
        for (float t = 0; t < 9 && m_Fails == 0; t += 0.05f) {
            m_Game.Run(0.05f);
            isWarned |= isSaid(k_Coming);
        }
        EXPECT_EQ(isWarned, isInside) << side;
        EXPECT_EQ(m_Fails, int(isInside)) << side;
    }
}

/// A player new to the hallway: he walks the way between the chats that the rings leave open, and about the patrols
/// does only what the line under the day says, as soon as he has read it: lets go while it says to wait, and backs
/// off while it says one is coming.
Routine heedTheLine(Finger& i_Finger) {
    constexpr float k_Reading = 0.5f; ///< seconds to read the line, on top of the time to react
    const Vec3 snitch = Scene::Find<CharacterAssassinInHallwayVictim>()->Object().Position();
    const std::vector<Vec3> way{{0.9f, 0, 1.2f},  {0.9f, 0, 7.5f}, {-0.9f, 0, 9}, {-0.9f, 0, 15.4f},
                                {0.9f, 0, 16.4f}, {0.9f, 0, 17.f}, snitch};
    size_t next = 0;
    std::string read;
    while (Scene::Find<Mission>()->InputWorks()) {
        const Vec3 at = Scene::Find<Mission>()->m_CharacterPlayer->Object().Position();
        const std::string said = isSaid(k_Wait) ? k_Wait : isSaid(k_Coming) ? k_Coming : "";
        if (said != std::exchange(read, said)) {
            co_await i_Finger.React();
            co_await RealSeconds{k_Reading};
        }
        if (said == k_Wait) {
            co_await i_Finger.Release();
            co_await NextFrame{};
        } else if (said == k_Coming) {
            co_await SteerAlong(i_Finger, -k_Forward);
        } else {
            if (next + 1 < way.size() && Distance(at, way[next]) < 0.3f) ++next;
            co_await SteerAlong(i_Finger, way[next] - at);
        }
    }
}

/// How near the minder has come to each person of the hallway, from middle to middle, in metres.
class MinderWatch final : public Component {
public:
    std::map<const SceneObject*, float> m_Nearest;

protected:
    void OnUpdate() override {
        const Vec3 minder = Scene::Find<CharacterAssassinInHallwayPlayerFollow>()->Object().Position();
        for (const auto* witness : Scene::FindAll<CharacterAssassinInHallwayBase>()) {
            const Vec3 apart = witness->Object().Position() - minder;
            const auto [nearest, isNew] = m_Nearest.try_emplace(&witness->Object(), 1e9f);
            nearest->second = std::min(nearest->second, Length(Vec2(apart.x, apart.z)));
        }
    }
};

TEST_F(Hallway, AStrangerWhoHeedsTheLineGetsTheSnitchWheneverHeSetsOutAndHisMinderKeepsOutOfEveryRing) {
    for (const float delay : {0.f, 2.5f, 5.f, 7.5f, 10.f}) {
        if (delay > 0) {
            ASSERT_TRUE(relaunch());
        }
        start();
        m_Wins = m_Fails = 0;
        const MinderWatch& watch = Scene::Create("Watch").Add<MinderWatch>();
        m_Game.Run(delay);
        ASSERT_TRUE(m_Game.Play(heedTheLine(m_Game.Touch()), 90)) << delay;
        EXPECT_EQ(std::pair(m_Wins, m_Fails), std::pair(1, 0)) << "setting out after " << delay << " s";
        for (const Ring& ring : rings()) {
            const auto nearest = watch.m_Nearest.find(ring.Person);
            if (nearest == watch.m_Nearest.end()) continue; // the snitch, whom he is there to see done
            EXPECT_GT(nearest->second, ring.Radius) // his feet, as the player's, out of the red
                << ring.Person->Name() << " at " << ring.Person->Position().z << ", setting out after " << delay;
        }
    }
}

TEST_F(Hallway, EveryPatrolKeepsCrossingTheMiddle) {
    const std::vector<Officer*> officers = Scene::FindAll<Officer>();
    std::vector<int> crossings(officers.size());
    for (int step = 0; step < 80; ++step) {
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
