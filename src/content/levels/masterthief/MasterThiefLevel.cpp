#include "content/levels/masterthief/MasterThiefLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Lighting.h"
#include "content/kit/Markers.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/sets/RecordsBasement.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleDoor.h"
#include "minigames/stealth/masterthief/Day05MasterThief.h"
#include "minigames/stealth/masterthief/MasterThief.h"
#include "minigames/stealth/masterthief/MasterThiefEnemy.h"
#include "minigames/stealth/masterthief/MasterThiefLight.h"
#include "minigames/stealth/masterthief/MasterThiefPlayer.h"

namespace Cellblock {
namespace {

using namespace Palette;
using Basement = RecordsBasement;
using enum eHand;

constexpr float k_SightRange = 2.6f, k_SightDegrees = 70; ///< of a guard's view
constexpr float k_WalkSpeed = 2.2f, k_RunSpeed = 4.2f; ///< metres a second, the player's
constexpr float k_PatrolSpeed = 1.1f; ///< metres a second
constexpr float k_ChaseSlowest = 2.4f, k_ChaseFastest = 2.7f; ///< metres a second: slower than he runs
constexpr float k_Reach = 0.75f; ///< metres from a running guard's middle within which he has him
constexpr Vec3 k_AtExit{Basement::k_LoadingDoor.x, 0, 16.9f}; ///< the exit marker, before the loading door
constexpr Vec3 k_CheckPoint02{2.1f, 0, 15.2f}; ///< beside the bin, out of every patrol's sight

/// The patrols, each out of sight of both places where he may start, and of the bin.
constexpr struct {
    const char* Name;
    Vec3 From, To;
    Vec2 Pause; ///< real seconds, the shortest and the longest
} k_Patrols[] = {
    // Across the west aisle and through the gap in the west row, where he has to slip past.
    {"GuardWest", {-6.1f, 0, 7.5f}, {-1.8f, 0, 7.5f}, {1.2f, 2.0f}},
    // Up and down between the middle and east rows.
    {"GuardAisle", {1.8f, 0, 4.2f}, {1.8f, 0, 10.2f}, {1.0f, 1.8f}},
    // Across the north end of the west aisle, far enough short of the bin that the fire does not set him on the
    // player as he stands at it.
    {"GuardNorth", {-6.4f, 0, 15.4f}, {-4.4f, 0, 15.4f}, {1.4f, 2.2f}},
};

/// Fists shaken at him, then hands on hips, scowling.
ClipPtr glare() {
    static const ClipPtr s_Clip = [] {
        const FigurePose fist = FigurePoses::HandsOnHips().Face(Faces::k_Angry).Head(-8);
        const FigurePose up = fist.Bend(-4).Hand(Right, {0.3f, 1.55f, 0.3f}).Grip(Right).Face(Faces::k_Shouting);
        const FigurePose down = up.Hand(Right, {0.3f, 1.35f, 0.35f});
        return FigureClip(1.3f)
            .Key(0.15f, up)
            .Key(0.3f, down)
            .Key(0.45f, up)
            .Key(0.6f, down)
            .Key(0.75f, up)
            .Key(1.3f, fist)
            .Bake();
    }();
    return s_Clip;
}

/// Shows over the guard who saw the player that it was he, since the alarm sets every guard running at once.
class Spotter final : public Component {
public:
    static constexpr float k_ShowTime = 3; ///< seconds

    Ref<MasterThiefEnemy> m_Guard;
    Ref<SceneObject> m_Sign;

protected:
    void OnEnable() override { Listen(MasterThiefEnemy::OnViewTrigger, &Spotter::viewCallback); }

private:
    void viewCallback(MasterThiefEnemy& i_Guard) {
        if (&i_Guard != m_Guard.Get() || !m_Sign) return;
        m_Sign->SetActive(true);
        m_Hide.Kill();
        m_Hide = Tweens::After(*this, k_ShowTime, [this] {
            if (m_Sign) m_Sign->SetActive(false);
        });
    }

    Tween m_Hide;
};

MasterThiefPlayer& addPlayer(SceneObject& i_Root, Day05MasterThief& io_Level) {
    const auto [player, mover] = AddPlayer(i_Root, Basement::k_Stairs);
    player.m_Velocity = k_WalkSpeed;
    auto& thief = player.Object().Add<MasterThiefPlayer>();
    thief.PlayerMoveController = mover;
    thief.CharacterController = player;
    thief.m_RunVelocity = k_RunSpeed;
    thief.m_DieForce = {.Force = 40, .ForceY = 0.05f, .Time = 0.2f}; // he drops where he is caught
    io_Level.m_PlayerData = {.CharacterPlayer = player, .PlayerMoveController = mover, .MasterThiefPlayer = thief};
    return thief;
}

MasterThiefEnemy& addGuard(SceneObject& i_Part, int i_Index) {
    const auto& patrol = k_Patrols[i_Index];
    auto& person = AddPerson(i_Part, patrol.Name, Outfits::k_Guards[std::size_t(i_Index) % 3], patrol.From);
    auto& guard = person.Object().Add<MasterThiefEnemy>();
    guard.m_Controller = person;
    guard.m_Agent = AddNavAgent(person, k_PatrolSpeed);
    guard.m_Agent->m_AngularSpeed = 240;
    AnimatorLayer& base = person.Animator().Graph().Base();
    base.State("Idle", FigureClips::LookAround()); // at each stop he stares about him
    base.OneShot("Angry", glare());

    SceneObject& points = i_Part.AddChild(std::string(patrol.Name) + "Beat");
    AddPoint(points, "Point", patrol.From);
    AddPoint(points, "Point", patrol.To);
    guard.m_IdleData = {.Velocity = k_PatrolSpeed, .IdleTime = {patrol.Pause.x, patrol.Pause.y}, .Points = points};
    guard.m_RunToPlayerData.Velocity = {k_ChaseSlowest, k_ChaseFastest};
    guard.m_RunToPlayerData.AngularSpeed = 720;

    // His view stops at the shelves and walls, as it looks and as it sees.
    SceneObject& cone = AddWalledSightCone(person.Object(), k_SightRange, k_SightDegrees).Object();
    guard.m_ViewTrigger = cone.Add<TriggerGameObject>();
    SceneObject& reach = person.Object().AddChild("Reach", {0, 0.9f, 0});
    reach.SetLayer(Layers::k_IgnoreRays);
    reach.Add<SphereCollider>(k_Reach).SetTrigger();
    guard.m_AttackTrigger = reach.Add<TriggerGameObject>();
    // His reach is on only while he runs, and so is the ring on the floor that shows how far it goes, and the shout
    // over his head that says so.
    AddMarkerRing(reach.AddChild("Grab", {0, -0.88f, 0}), k_Danger, k_Reach);
    AddSpeechBubble(reach, {0, 1.35f, 0}, "❗", {0.55f, 0.6f});
    auto& spotter = person.Object().Add<Spotter>();
    spotter.m_Guard = guard;
    spotter.m_Sign = AddSpeechBubble(person.Object(), {0, 2.5f, 0}, "👀 SPOTTED!", {1.5f, 0.62f}).Root;
    spotter.m_Sign->SetName("Spotted");
    spotter.m_Sign->SetActive(false);
    return guard;
}

/// Flames licking out of the bin, with sparks, smoke and their glow.
SceneObject& addFire(SceneObject& i_Part) {
    SceneObject& fire = i_Part.AddChild("Fire", Basement::k_Bin + Vec3(0, 0.9f, 0));
    const Model flames = Model().Shadowless();
    flames.Cone({0, 0.25f, 0}, 0.3f, 0.02f, 0.6f, Color::Hex(0xff7a2a)).Glow();
    flames.Cone({0.12f, 0.2f, 0.08f}, 0.18f, 0.01f, 0.45f, k_Reward).Glow();
    flames.Cone({-0.13f, 0.18f, -0.05f}, 0.17f, 0.01f, 0.4f, Color::Hex(0xffb23f)).Glow();
    auto& wobble = flames.Build(fire, "Flames").Add<Wobble>();
    wobble.m_Swell = 0.18f;
    wobble.m_Period = 0.35f;
    wobble.m_Spin = {0, 90, 0};
    AddSmoke(fire, {0, 0.6f, 0}, Color::Hex(0x8a8a96));
    AddSparkles(fire, {0, 0.3f, 0}, Color::Hex(0xffa13d));
    return fire;
}

/// The red lamps that blink once the alarm sounds, and their red glow over the room.
SceneObject& addAlarm(SceneObject& i_Part) {
    SceneObject& alarm = i_Part.AddChild("AlarmLights");
    for (int i = 0; const auto& lamp : Basement::k_AlarmLamps) {
        SceneObject& holder = alarm.AddChild("AlarmLamp", lamp.At, {0, lamp.Yaw, 0});
        const Model bulb = Model().Shadowless();
        bulb.Egg({0, 0, -0.17f}, {0.26f, 0.3f, 0.2f}, Color::Hex(0xff3b30)).Glow();
        bulb.Disc({0, 0, -0.02f}, 0.5f, Color::Hex(0xff3b30).WithAlpha(0.35f)).Turn({-90, 0, 0});
        auto& light = holder.Add<MasterThiefLight>();
        light.m_Root = bulb.Build(holder, "Bulb");
        light.m_TimeEnable = {0.25f + 0.05f * float(i), 0.45f};
        light.m_TimeDisable = {0.15f, 0.3f};
        ++i;
    }
    SceneObject& glow = alarm.AddChild("Glow");
    auto& blink = glow.Add<MasterThiefLight>();
    blink.m_Root = glow.AddChild("Light");
    AddLamp(*blink.m_Root, {0, 3, 9}, 14, Color::Hex(0xff3b30)).m_Intensity = 1.2f;
    blink.m_TimeEnable = {0.35f, 0.5f};
    blink.m_TimeDisable = {0.2f, 0.3f};
    return alarm;
}

void addCameras(SceneObject& i_Root, MasterThief& io_Part, SceneObject& i_Player) {
    SceneObject& cameras = i_Root.AddChild("Cameras");
    // Both play views look along +z, so that the stick's way stays the same when the alarm sounds.
    const auto follow = [&](const char* i_Name, const Shot& i_Shot) -> Ref<VirtualCamera> {
        VirtualCamera& camera = AddVirtualCamera(cameras, i_Name, i_Shot);
        camera.m_Follow = i_Player;
        camera.m_FollowOffset = camera.Object().Position();
        camera.m_FollowDamping = 0.15f;
        return camera;
    };
    MasterThief::CamerasData& data = io_Part.m_CamerasData;
    // He sits low in the picture, with the way ahead of him in view.
    data.MiniGame = follow("MiniGame", {.Pitch = 58, .Distance = 12.5f, .Lift = 1.8f, .Time = 1});
    data.MiniGameAttention = follow("MiniGameAttention", {.Pitch = 62, .Distance = 13.5f, .Lift = 1.6f, .Time = 0.6f});
    // The tutorials' subjects sit in the upper half, above their cards.
    data.TutorialAvoid = AddVirtualCamera(
        cameras, "TutorialAvoid", {.At = {-4, 0, 7.5f}, .Pitch = 52, .Distance = 10, .Lift = -1.6f, .Time = 1.2f});
    // From high over the bin, down onto it and the loading door, rather than up at the wall behind them.
    data.TutorialDestroy = AddVirtualCamera(
        cameras, "TutorialDestroy", {.At = Basement::k_Bin, .Pitch = 64, .Distance = 9, .Lift = -1.6f, .Time = 1.2f});
    data.DelayToTutorialAvoid = 1;
    for (const Ref<VirtualCamera>& camera :
         {data.MiniGame, data.MiniGameAttention, data.TutorialAvoid, data.TutorialDestroy})
        camera->Object().SetActive(false);
    i_Root.Add<CameraEnableZero>();
}

} // namespace

void BuildDay05MasterThief(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day05MasterThief>();
    const RecordsBasement basement = BuildRecordsBasement(i_Root);
    level.m_BackgroundColorData = {.IsWork = true, .Color = k_NightSky};
    level.m_ShadowStartData.m_Distance = 12; // the view follows him from close by

    MasterThiefPlayer& player = addPlayer(i_Root, level);
    SceneObject& theft = i_Root.AddChild("Theft");
    auto& part = theft.Add<MasterThief>();
    level.m_MasterThief = part;
    part.m_DelayToCompletedV1 = 0.6f;
    part.m_DelayToFailV1 = 1.2f;
    for (int i = 0; i < int(std::size(k_Patrols)); ++i) addGuard(theft, i);
    part.initRefs();

    Marker& papers = AddMarker(theft, "PapersMarker", Basement::k_BeforeBin, 0);
    part.m_DestroyMarker = papers;
    Marker& exit = AddMarker(theft, "ExitMarker", k_AtExit, 0, eMarkerLook::Green, 1);
    exit.m_Target = AddPoint(theft, "OnTheRamp", Basement::k_BeyondLoadingDoor);
    auto& door = basement.LoadingDoor.Object().Add<SimpleDoor>();
    door.m_Animator = basement.LoadingDoor;
    part.m_ExitData = {.Marker = exit, .Door = door};
    part.m_Fire = addFire(theft);
    part.m_AttentionLights = addAlarm(theft);
    part.m_CheckpointPosition02 = AddPoint(theft, "CheckPoint02", k_CheckPoint02, -90);
    part.m_HapticsData = {.EnemyView = {.HapticType = eHaptic::Warning, .Priority = 6},
                          .PaperDestroyed = {.HapticType = eHaptic::Success, .Priority = 5},
                          .PlayerDied = {.HapticType = eHaptic::HeavyImpact, .Priority = 8}};
    addCameras(i_Root, part, player.Object());
    i_Root.Add<NavMesh>();
}

} // namespace Cellblock
