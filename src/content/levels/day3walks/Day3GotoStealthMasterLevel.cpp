#include "content/levels/day3walks/Day3GotoStealthMasterLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/levels/drawfight/DrawFightClips.h"
#include "content/levels/stealthmaster/SneakCorner.h"
#include "content/sets/Yard.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigame/characters/CharacterMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/day3walks/Day3GotoStealthMaster.h"
#include "minigames/yard/drawfight/YardCrowdController.h"

namespace Cellblock {
namespace {

using namespace Palette;

/// Leaves the floor to the player where he walks: the arrow that points him after the boss goes out under his feet,
/// rather than lying over them, and stays out once he has followed it.
class OutUnderHisFeet final : public Component {
public:
    Ref<SceneObject> m_Look;
    Ref<SceneObject> m_Player;
    float m_Reach = 1.4f; ///< metres from the arrow's middle at which it goes

protected:
    void OnEnable() override { m_Look->SetActive(true); }
    void OnUpdate() override {
        if (Distance(WithY(m_Player->Position(), 0), WithY(Object().Position(), 0)) < m_Reach) m_Look->SetActive(false);
    }
};

constexpr Vec3 k_Ring = Yard::k_RingMiddle;
constexpr Vec3 k_Start = k_Ring + Vec3(-1.2f, 0, -0.4f); ///< where the fight was won, facing the corner
constexpr Vec3 k_Boss{-6.4f, 0, 19.2f}; ///< by the corner, in sight across the yard
constexpr Vec3 k_Marker = SneakCorner::k_Entry + Vec3(0, 0, -2.2f);
constexpr Vec3 k_Inside = SneakCorner::k_Entry + Vec3(0, 0, 1.2f); ///< the end of the walk in
constexpr float k_ExitZ = (k_Marker.z + k_Inside.z) / 2 + 0.4f; ///< across the walk in, clear of the marker

/// The boss, on a path mover, with his jeer and a bubble that says it.
void addBoss(SceneObject& i_Root, Day3GotoStealthMaster& io_Level) {
    const SneakCorner::JeeringBoss boss = SneakCorner::AddJeeringBoss(i_Root, k_Boss, 110);
    // Into the first bay and through the gap at its end, to where the sneak finds him.
    const Vec3 bay = SneakCorner::k_Entry;
    io_Level.m_BossData = {
        .CharacterMoveController = boss.Mover,
        .CharacterBase = boss.Character,
        .ExitPath =
            AddPath(i_Root, "BossExit",
                    {bay + Vec3(0, 0, 1.8f), {bay.x, 0, 30.6f}, SneakCorner::k_BossStops[0] + Vec3(0, 0, -2)}, 90),
        .TextBuble = boss.Bubble,
    };
}

/// Two guards who walk from the yard to their posts in the first two bays and look about there.
void addCops(SceneObject& i_Root, Day3GotoStealthMaster& io_Level) {
    const Vec3 bay = SneakCorner::k_Entry + Vec3(0, 0, 2);
    const struct {
        const char* Name;
        Vec3 From;
        std::vector<Vec3> Path;
        float Yaw;
    } k_Cops[] = {
        {"GuardA", {-4.6f, 0, 21.4f}, {bay, {-10.6f, 0, 25.6f}}, -90},
        {"GuardB", {-5.2f, 0, 22.6f}, {bay, {bay.x, 0, 30.6f}, {-13.6f, 0, 30.6f}, {-14.2f, 0, 24.4f}}, 90},
    };
    int index = 0;
    for (const auto& cop : k_Cops) {
        const auto guard = AddWalker(i_Root, cop.Name, Outfits::k_Guards[std::size_t(index++)], cop.From, -90);
        guard.Mover.m_Velocity = 3.2f;
        guard.Character.Animator().Graph().Base().Hold("LookAround", FigureClips::LookAround(), k_FigureFree);
        io_Level.m_CopsData.push_back({.CopMove = guard.Mover,
                                       .Character = guard.Character,
                                       .Path = AddPath(i_Root, std::string(cop.Name) + "Post", cop.Path, cop.Yaw)});
    }
}

/// Round the ring, who clap the winner and then go back to strolling.
Ref<YardCrowdController> addCrowd(SceneObject& i_Root) {
    SceneObject& crowd = i_Root.AddChild("Crowd");
    auto& controller = crowd.Add<YardCrowdController>();
    SceneObject& look = AddPoint(crowd, "LookPoint", k_Start);
    const auto outfit = [](int i) { return Outfits::k_Prisoners[std::size_t(i) % Outfits::k_Prisoners.size()]; };
    int next = 0;
    for (const float degrees : {-70.f, -30.f, 10.f, 50.f, 95.f}) { // the way to the corner stays open
        const float radians = degrees * k_DegToRad;
        const Vec3 at = k_Ring + Vec3(std::cos(radians) * 3, 0, std::sin(radians) * 2.6f);
        auto& spectator = AddPerson<CharacerDrawFightCrowd>(crowd, "Standing" + std::to_string(next), outfit(next), at);
        AddSpectatorStates(spectator.Animator().Graph());
        spectator.m_StandAnimationData = {.Delay = {0.9f, 2.2f}, .m_Indexes = {0, 1, 2}};
        spectator.m_LookPoint = look;
        ++next;
    }
    const auto addWanderer = [&](std::string i_Name, int i_Outfit, const std::vector<Vec3>& i_Points) {
        auto& wanderer = AddPerson<CharacterCrowd>(crowd, i_Name, outfit(i_Outfit), i_Points.front());
        SceneObject& points = crowd.AddChild(i_Name + "Points");
        for (const Vec3& point : i_Points) AddPoint(points, "Point", point);
        wanderer.m_Points = points;
        wanderer.m_Agent = AddNavAgent(wanderer, 1.3f);
        wanderer.m_IsAutoMove = false; // until the crowd is sent off
        wanderer.m_IsHaveDelayToMoveNextPoint = true;
        wanderer.m_DelayToMoveNextPoint = {1, 3};
        for (SkinnedMeshRenderer* skin :
             wanderer.Object().GetAllInChildren<SkinnedMeshRenderer>(eSearch::IncludeInactive))
            skin->m_CastsShadows = false;
    };
    addWanderer("StrollerEast", 2, {{7, 0, 13}, {11, 0, 18}, {9, 0, 9}});
    addWanderer("StrollerSouth", 4, {{1, 0, 10}, {-3, 0, 8}, {4, 0, 7}});
    controller.initRefs();
    return controller;
}

} // namespace

void BuildDay3GotoStealthMaster(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day3GotoStealthMaster>();
    level.IsAutoNextStart = true;
    const Yard yard = BuildYard(i_Root);
    SneakCorner::Build(i_Root);
    level.m_UniversalMainCameraController = yard.Zones;
    level.m_BackgroundColorData = {.IsWork = true, .Color = k_Sky};

    const auto player = AddPlayer(i_Root, k_Start, -75);
    Marker& marker = AddMarker(i_Root, "Marker", k_Marker);
    marker.m_Target = AddPath(i_Root, "IntoTheCorner", {k_Inside}, 0);
    level.m_PlayerData = {.PlayerMoveController = player.Mover, .Marker = marker};
    level.m_ExitToStealth = AddTriggerBox(i_Root, "ExitToStealth", {k_Inside.x, 0, k_ExitZ}, {3.4f, 2, 0.5f});
    addBoss(i_Root, level);
    addCops(i_Root, level);
    level.m_YardCrowdController = addCrowd(i_Root);
    level.m_Arrow = AddFloorArrow(i_Root, k_Start + Vec3(-1.6f, 0, 0.5f), -70);
    auto& underFoot = level.m_Arrow->Add<OutUnderHisFeet>();
    underFoot.m_Look = level.m_Arrow->FindChild("Look");
    underFoot.m_Player = player.Mover.Object();

    const Vec3 eyes{0, 1.3f, 0};
    level.m_CamerasData = {
        .Start = AddCameraPose(i_Root, "Start", {.At = k_Start + eyes, .Pitch = 22, .Yaw = 110, .Distance = 7}),
        .ToBoss = AddCameraPose(i_Root, "ToBoss",
                                Shot::From((k_Start + k_Boss) / 2.f + Vec3(0, 2.4f, -3.2f), k_Boss + eyes, 1)),
        .BossExit =
            AddCameraPose(i_Root, "BossExit",
                          {.At = SneakCorner::k_Entry + Vec3(0, 0, 4), .Pitch = 45, .Distance = 13, .Time = 1.2f}),
    };
    level.m_DelayToActivateBossCamera = 0.6f;
    level.m_DelayToActivatePlayer = 3;
    i_Root.Add<NavMesh>();
}

} // namespace Cellblock
