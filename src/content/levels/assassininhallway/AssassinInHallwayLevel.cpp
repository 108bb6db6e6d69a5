#include "content/levels/assassininhallway/AssassinInHallwayLevel.h"

#include "content/kit/Building.h"
#include "content/kit/Outfits.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/levels/assassininhallway/HallwayCast.h"
#include "content/sets/CellBlock.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "framework/storage/StorageManager.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigames/stealth/assassininhallway/AssassinInHallwayWall.h"
#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayVictim.h"
#include "minigames/stealth/assassininhallway/CharacterPlayerAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/Screen_AssassinInHallway.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using namespace Palette;
using Mission = MiniGameAssassinInHallway;

constexpr Vec3 k_Start{0.2f, 0, -0.9f}, k_Snitch{0.45f, 0, 21.7f};
/// Low in the picture, with the hallway ahead of him in view, so that he sees a patrol coming in time to wait for it.
constexpr Shot k_Play{.At = k_Start, .Pitch = 44, .Distance = 9.5f, .Lift = 2.6f, .Time = 0};

/// Cuts to its pose as the level starts, so that the level's own first move, the flight home, sets out from there. A
/// player who has lost here has seen the flight, and is let go at once: the camera starts at home.
class OpeningShot final : public Component {
public:
    Ref<CameraAnimation> m_Home;

    int ExecutionOrder() const override { return -1; } // ahead of the level

protected:
    void OnStart() override {
        if (StorageManager::Instance().CurrentLevelAttempts() == 0)
            return Object().Require<CameraAnimation>().Activate(true);
        m_Home->m_Delay = m_Home->m_Time = 0;
        m_Home->Activate(true);
    }
};

/// Keeps the start hint away until the opening flight has brought the camera home, so that the press that closes it,
/// which the hint hands on to the stick, already walks: the play begins in the same press, with no blend left to wait.
class HintAfterFlight final : public Component {
public:
    Ref<Mission> m_Level;

protected:
    void OnStart() override { StartRoutine(holdHint(m_Level, m_Level->m_CameraIdle->TimeAnimation())); }

private:
    static Routine holdHint(Ref<Mission> i_Level, float i_Flight) {
        const float landing = Time::Now() + i_Flight;
        while (Time::Now() < landing) {
            if (auto* screen = Scene::Find<Screen_AssassinInHallway>()) screen->HideStartHint();
            co_await NextFrame{};
        }
        auto* screen = Scene::Find<Screen_AssassinInHallway>();
        if (screen && screen->m_StartHint.Root && i_Level->State() == Mission::eState::Idle)
            screen->m_StartHint.Root->Object().SetActive(true);
    }
};

/// Holds the following camera near the hallway's middle while the level lasts, so that the view keeps steady as the
/// player weaves between the chats, and keeps it close behind him, so that the floor stops under him as soon as he
/// does: a view that glides on after he has stopped looks as if he slid on towards whoever is ahead.
class SteadyCamera final : public Component {
public:
    float m_ShareX = 0.35f; ///< of the player's x that the camera follows
    float m_DampingXZ = 16; ///< per second

protected:
    void OnEnable() override {
        m_Rig = CameraRoot::Instance();
        m_Was = m_Rig->m_FollowData;
        m_Rig->m_FollowData.ShareX = m_ShareX;
        m_Rig->m_FollowData.DampingXZ = m_DampingXZ;
    }
    void OnDisable() override {
        if (!m_Rig) return;
        m_Rig->m_FollowData.ShareX = m_Was.ShareX;
        m_Rig->m_FollowData.DampingXZ = m_Was.DampingXZ;
    }

private:
    Ref<CameraRoot> m_Rig;
    CameraRoot::FollowData m_Was;
};

/// A low pen of crash barriers.
void addWall(SceneObject& i_Root, Vec3 i_Position, Vec2 i_Size) {
    SceneObject& object = i_Root.AddChild("Wall", i_Position);
    const auto side = [&](const char* i_Name, float i_Yaw) -> SceneObject& {
        const Model rails = Model().At({}, i_Yaw).Shadowless();
        rails.Box({0, 0.72f, 0}, {1, 0.18f, 0.06f}, k_Reward).Round(0);
        rails.Box({0, 0.36f, 0}, {1, 0.18f, 0.06f}, k_Paper).Round(0);
        return rails.Build(object, i_Name);
    };
    const auto corner = [&]() -> SceneObject& {
        return AddProp(object, "Post", [](Model i_Model) {
            i_Model.Box({0, 0.45f, 0}, {0.13f, 0.9f, 0.13f}, k_SteelDark).Round(0).NoShadow();
        });
    };
    auto& wall = object.Add<AssassinInHallwayWall>();
    wall.m_Left = side("Left", 90);
    wall.m_Right = side("Right", 90);
    wall.m_Front = side("Front", 0);
    wall.m_Back = side("Back", 0);
    wall.m_CornerLeftFront = corner();
    wall.m_CornerRightFront = corner();
    wall.m_CornerLeftBack = corner();
    wall.m_CornerRightBack = corner();
    wall.m_BoxCollider = object.Add<BoxCollider>(Vec3(1, 2, 1), k_Up);
    wall.SetSize(i_Size);
}

/// The wing is closed off on both sides, which leaves one way to go.
void buildSet(SceneObject& i_Root) {
    const CellBlock block = BuildCellBlock(i_Root);
    block.Inmates.SetActive(false);
    block.Zones.IsWork = false;
    const float wing = CellBlock::k_Wing.Min.y;
    for (const float x : {-2.85f, 2.85f}) addWall(i_Root, {x, 0, wing / 2}, {0.5f, -wing - 0.3f});
    i_Root.Add<NavMesh>();
}

/// The chats narrow the way on alternate sides, leaving a lane well over a metre wide; the first lies a little aside of
/// the way straight ahead, so that the first walk meets none. Each patrol is a little brisker than the last, and all
/// of them amble. Between any two there is room to wait out of reach, and an officer who has just gone by is not back
/// at the near side for seven seconds, four times as long as it takes to slip past his beat: time enough for one who
/// looks twice before he goes.
void addCrowd(SceneObject& i_Root) {
    using namespace HallwayCast;
    using Outfits::k_Prisoners;
    AddBystander(i_Root, k_Prisoners[4], eChat::Laugh, {-1.65f, 0, 2.4f}, 115);
    AddBystander(i_Root, k_Prisoners[3], eChat::Boast, {-0.7f, 0, 2.8f}, 225);
    AddPatrol(i_Root, Outfits::k_GuardRookie, {1.2f, 0, 6.2f}, 0.42f);
    AddBystander(i_Root, k_Prisoners[2], eChat::Boast, {1.45f, 0, 10.9f}, 205);
    AddBystander(i_Root, k_Prisoners[5], eChat::Doubt, {0.5f, 0, 10.3f}, 110);
    AddPatrol(i_Root, Outfits::k_Guard, {-1, 0, 14.1f}, 0.46f);
    AddPatrol(i_Root, Outfits::k_GuardRookie, {0.4f, 0, 19.2f}, 0.5f); // across the snitch's doorstep
    AddListener(i_Root, k_Snitch + Vec3(-1.3f, 0, 0.6f), 140);
}

/// The level opens on the snitch and flies back over what lies in between; its hint and the play, with its input, wait
/// until the camera is home, where the play's pose already stands.
void addCameras(Mission& io_Level) {
    SceneObject& root = io_Level.Object();
    // High enough for the flight home to pass well over the patrols' caps.
    const Shot opening{.At = k_Snitch + Vec3(-0.7f, 0, 0), .Pitch = 52, .Distance = 8.5f, .Lift = 0.8f};
    auto& cut = AddCameraPose(root, "Opening", opening).Object().Add<OpeningShot>();
    Shot idle = k_Play;
    idle.Delay = 1.5f;
    idle.Time = 2.2f;
    io_Level.m_CameraIdle = cut.m_Home = AddCameraPose(root, "Idle", idle);
    io_Level.m_CameraPlay = AddCameraPose(root, "Play", k_Play);
    root.Add<HintAfterFlight>().m_Level = io_Level;
    root.Add<SteadyCamera>();

    const CameraAnimation& blow =
        AddCameraPose(root, "Blow", {.At = k_Snitch, .Pitch = 42, .Yaw = -68, .Distance = 6.6f, .Lift = 1.2f});
    const CameraAnimation& fall =
        AddCameraPose(root, "Fall", {.Pitch = 50, .Distance = 7.5f, .Lift = 0.8f, .Time = 0.5f});
    Mission::OnPlayerWin.Subscribe(io_Level, [&blow] { blow.Activate(); });
    Mission::OnPlayerFail.Subscribe(io_Level, [&fall] { CameraRoot::Instance().StartFollowToPlayer(fall); });
}

} // namespace

void BuildAssassinInHallway(SceneObject& i_Root) {
    auto& level = i_Root.Add<Mission>();
    level.m_DelayToCompleted = 2.2f;
    level.m_DelayToFail = 2;
    buildSet(i_Root);
    addCrowd(i_Root);
    addCameras(level);

    CharacterPlayerAssassinInHallway& player = HallwayCast::AddAssassin(i_Root, k_Start);
    player.m_MiniGameAssassinInHallway = level;
    level.m_CharacterPlayer = player;
    // Close at his heels, where the way that the player has found keeps him clear of the chats and the patrols too;
    // further back, he would stand in the beat behind while the player waits for the next. A little aside, so that his
    // head does not hide the player's feet.
    HallwayCast::AddMinder(i_Root, player.Object(), k_Start + Vec3(-0.55f, 0, -1.1f));
    HallwayCast::AddSnitch(i_Root, k_Snitch, 235);
}

} // namespace Cellblock
