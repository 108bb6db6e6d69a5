#include "content/levels/hitmaster/Day05HitMasterLevel.h"

#include "content/kit/FirstPersonArms.h"
#include "content/kit/Model.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/levels/hitmaster/DreamThugs.h"
#include "content/sets/DreamCorridor.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/config/eTags.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/world/SimpleDoor.h"
#include "minigames/stealth/hitmaster/Day05HitMaster.h"
#include "minigames/stealth/hitmaster/HitMaster.h"
#include "minigames/stealth/hitmaster/HitMasterArms.h"
#include "minigames/stealth/hitmaster/HitMasterArmsAnimatorEvents.h"
#include "minigames/stealth/hitmaster/HitMasterBlurEffect.h"
#include "minigames/stealth/hitmaster/HitMasterCameraController.h"
#include "minigames/stealth/hitmaster/HitMasterCameraEnemyTrigger.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"
#include "minigames/stealth/hitmaster/HitMasterKnife.h"
#include "minigames/stealth/hitmaster/HitMasterPath.h"
#include "minigames/stealth/hitmaster/HitMasterPathPoint.h"
#include "minigames/stealth/hitmaster/HitMasterPlayer.h"

namespace Cellblock {
namespace {

using namespace Palette;
using enum eEase;

constexpr float k_EyeHeight = 1.55f; ///< metres above the rig, which stands on the floor
constexpr float k_LookAhead = 6; ///< metres to the point the view rests on
/// Metres below the eyes of that point: a look a little down, which shows the thugs whole above the tutorial card.
constexpr float k_LookDown = 1;
constexpr float k_KnifeSpeed = 16; ///< metres a second
constexpr float k_DreamBlur = 1.5f; ///< pixels of a screen 1080 wide: fainter than the renderer troubles to draw

/// Builds the navigation mesh while the level fades in, rather than at the first hit, when the thugs set off.
class NavMeshAtStart final : public Component {
protected:
    void OnStart() override { Object().Require<NavMesh>().NearestPoint({}); }
};

/// A thug who waits at a stop, in the point's own space.
struct Thug {
    std::string_view Outfit;
    Vec3 At;
    float Yaw;
    DreamThugs::Pace Pace;
};

/// A stop of the path, on the floor, facing along +z unless told.
struct Stop {
    Vec3 At;
    float Yaw = 0;
    std::vector<Thug> Thugs;
};

/// Two thugs at the first point, where the tutorial is; then a turn round a drifting door to three, and three more
/// before the way out. Each of a point walks at his own pace, so that they reach the player a second or more apart.
std::vector<Stop> stops() {
    using Outfits::k_Prisoners;
    return {
        {{0, 0, 0},
         0,
         {{k_Prisoners[0], {-1, 0, 6.2f}, 175, {.Speed = 1.2f, .Reach = 1.05f}},
          {k_Prisoners[3], {1.1f, 0, 7.8f}, 190, {.Speed = 0.9f, .Reach = 1.3f}}}},
        {{0.4f, 0, 9.5f}, 0, {}},
        {{0, 0, 13.5f},
         0,
         {{k_Prisoners[4], {-1.6f, 0, 5.8f}, 165, {.Speed = 1.25f, .Reach = 1.05f}},
          {k_Prisoners[1], {0.1f, 0, 7.6f}, 180, {.Speed = 1.05f, .Reach = 1.3f}},
          {k_Prisoners[5], {1.5f, 0, 6.4f}, 195, {.Speed = 0.7f, .Reach = 1.15f}}}},
        {{0, 0, 24.5f},
         0,
         {{k_Prisoners[2], {-1.5f, 0, 6}, 170, {.Speed = 1, .Reach = 1.15f}},
          {Outfits::k_Rival, {-0.2f, 0, 7.6f}, 180, {.Speed = 1.5f, .Reach = 1.05f}},
          {k_Prisoners[0], {1.4f, 0, 5.4f}, 190, {.Speed = 0.55f, .Reach = 1.3f}}}},
    };
}

void modelKnife(Model i_Model) {
    i_Model.Box({0, 0, -0.06f}, {0.045f, 0.05f, 0.13f}, k_Danger).Round(0.018f);
    i_Model.Box({0, 0, 0.01f}, {0.11f, 0.025f, 0.025f}, k_Reward).Round(0.008f);
    i_Model
        .Cutout({0, 0, 0.02f}, {{-0.025f, 0}, {0.025f, 0}, {0.018f, 0.16f}, {0, 0.2f}, {-0.022f, 0.12f}}, 0.012f,
                k_Chrome)
        .Turn({90, 0, 0})
        .Glow(0.3f);
}

HitMasterKnife& buildKnife(SceneObject& i_Root) {
    i_Root.SetTag(eTags::Knife);
    auto& knife = i_Root.Add<HitMasterKnife>();
    knife.m_Velocity = k_KnifeSpeed;
    knife.m_Body = i_Root.Add<RigidBody>(0.3f, true);
    i_Root.Add<CapsuleCollider>(0.035f, 0.3f, Vec3(0, 0, 0.04f), 2).SetTrigger().SetFast();
    auto& solid = i_Root.Add<BoxCollider>(Vec3(0.05f, 0.05f, 0.3f), Vec3(0, 0, 0.04f));
    solid.SetEnabled(false);
    knife.m_BasicCollider = solid;
    SceneObject& spin = i_Root.AddChild("Spin");
    AddProp(spin, "Blade", [](Model i_Model) { modelKnife(i_Model.Shadowless()); });
    knife.m_RotationData = {spin, 1080};
    knife.m_HitPosition = i_Root.AddChild("Point", {0, 0, 0.2f});
    return knife;
}

/// The rig bobs while it walks; the eyes are a child of the bob.
Animator& addBob(SceneObject& i_Rig) {
    const ClipPtr still = AnimationClip(1).Position("Bob", {{0, {}}});
    const ClipPtr stride = AnimationClip(0.8f, eClipWrap::Loop)
                               .Position("Bob", {{0, {0, 0.03f, 0}},
                                                 {0.2f, {0.02f, -0.03f, 0}, OutQuad},
                                                 {0.4f, {0, 0.03f, 0}},
                                                 {0.6f, {-0.02f, -0.03f, 0}, OutQuad},
                                                 {0.8f, {0, 0.03f, 0}}});
    Animator& animator = i_Rig.Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Still", still);
    base.State("Stride", stride);
    base.Transition("Still", "Stride").When(HitMasterCameraController::k_IsRun).Fade(0.2f);
    base.Transition("Stride", "Still").Unless(HitMasterCameraController::k_IsRun).Fade(0.3f);
    return animator;
}

VirtualCamera& addCamera(SceneObject& i_Object, float i_BlendTime) {
    auto& camera = i_Object.Add<VirtualCamera>();
    i_Object.Add<VirtualCameraFOVController>().m_VirtualCamera = camera;
    camera.m_BlendTime = i_BlendTime;
    return camera;
}

HitMasterArms& addArms(SceneObject& i_Eyes) {
    const Outfit& outfit = Outfits::Named(GameConfig::Instance().Settings.Skin.PlayerSkinName());
    const FirstPersonArms arms =
        AddFirstPersonArms(i_Eyes, FirstPersonArmsStyle::Of(outfit, HitMasterArms::k_ThrowKnife));
    auto& events = arms.Animator.Object().Add<HitMasterArmsAnimatorEvents>();
    arms.Animator.OnEvent.Subscribe(events, [&events](const std::string& i_Name) { events.AnimationEvent(i_Name); });
    auto& thrower = arms.Root.Add<HitMasterArms>();
    thrower.m_KnifePrefab = Template<HitMasterKnife>("Knife", buildKnife);
    thrower.m_KnifeParent = arms.RightHand;
    thrower.m_DelayToCreateKnife = 0.15f;
    thrower.m_HitMasterArmsAnimatorEvents = events;
    thrower.m_ArmAnimator = arms.Animator;
    thrower.m_HideAnimationData = {.Position = -1, .Velocity = 3}; // below the floor, out of the end views
    return thrower;
}

/// The first-person rig on the first point, with what it carries: the eyes, the arms before them, the point the view
/// rests on, the volume that finds the nearest thug, and the two views of the end, which follow the rig.
HitMasterCameraController& addRig(SceneObject& i_Root, HitMaster& io_Fight) {
    SceneObject& object = i_Root.AddChild("HitMasterRig");
    auto& rig = object.Add<HitMasterCameraController>();
    rig.m_Animator = addBob(object);
    rig.m_MoveData.Velocity = 3.2f;
    rig.m_MoveData.RotationVelocity = 160;
    SceneObject& eyes = object.AddChild("Bob").AddChild("Eyes", {0, k_EyeHeight, 0});
    rig.m_Camera = addCamera(eyes, 0.01f);
    rig.m_Camera->m_LookAt = object.AddChild("LookTarget", {0, k_EyeHeight - k_LookDown, k_LookAhead});
    rig.m_TargetLookData = {.Target = rig.m_Camera->m_LookAt, .LerpPowerToDefault = 2.5f, .LerpPowerToEnemy = 3};
    eyes.SetActive(false);
    io_Fight.m_HitMasterArms = addArms(eyes);

    SceneObject& volume = object.AddChild("EnemyTrigger", {0, 1, 5});
    volume.Add<BoxCollider>(Vec3(4.2f, 2, 9)).SetTrigger();
    volume.Add<RigidBody>(1, true);
    rig.m_EnemyTrigger = volume.Add<HitMasterCameraEnemyTrigger>();

    // Cuts, since the eyes are in his head: over him as he lies, with the thug standing over him; and behind him as
    // he walks out.
    SceneObject& fail = object.AddChild("FailView", {1, 2.7f, -3.9f});
    addCamera(fail, 0).m_LookAt = object.AddChild("Fallen", {0, 0.6f, -0.5f});
    fail.SetActive(false);
    SceneObject& win = object.AddChild("WinView", {0.9f, 2.3f, -2.6f});
    addCamera(win, 0).m_LookAt = object.AddChild("WayOut", {0, 1.2f, 8});
    win.SetActive(false);
    io_Fight.m_CamerasData = {.Fail = fail, .Win = win};
    return rig;
}

HitMasterPath& addPath(SceneObject& i_Root) {
    auto& path = i_Root.AddChild("HitMasterPath").Add<HitMasterPath>();
    bool isFirst = true;
    for (const Stop& stop : stops()) {
        SceneObject& object = path.Object().AddChild("Point", stop.At, {0, stop.Yaw, 0});
        auto& point = object.Add<HitMasterPathPoint>();
        for (const Thug& thug : stop.Thugs) DreamThugs::AddThug(object, thug.Outfit, thug.At, thug.Yaw, thug.Pace);
        point.initRefs();
        object.SetActive(std::exchange(isFirst, false));
    }
    path.initRefs();
    return path;
}

HitMasterBlurEffect& addBlur(SceneObject& i_Root) {
    SceneObject& object = i_Root.AddChild("DreamBlur");
    auto& blur = object.Add<HitMasterBlurEffect>();
    blur.m_Material = Material::Unlit();
    blur.m_Material->SetFloat(HitMasterBlurEffect::k_KernelSize, k_DreamBlur);
    object.SetActive(false);
    return blur;
}

} // namespace

void BuildDay05HitMaster(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day05HitMaster>();
    level.m_BackgroundColorData = {.IsWork = true, .Color = Color::Hex(0x2a1f5e)};
    const DreamCorridor corridor = BuildDreamCorridor(i_Root);
    i_Root.Add<NavMesh>();
    i_Root.Add<NavMeshAtStart>();

    auto& fight = i_Root.AddChild("HitMaster").Add<HitMaster>();
    fight.m_DelayToCompletedV1 = 0.8f;
    fight.m_DelayToFailV1 = 1.4f;
    fight.m_HapticsData = {.EnemyDamaged = {.HapticType = eHaptic::LightImpact},
                           .PlayerDamaged = {.HapticType = eHaptic::HeavyImpact, .Priority = 9}};
    fight.m_StartSequenceData.HitMasterBlurEffectPrefab = addBlur(i_Root);
    fight.m_HitMasterCameraController = addRig(i_Root, fight);
    fight.m_HitMasterPath = addPath(i_Root);
    level.m_HitMaster = fight;

    const auto player = AddPlayer(i_Root, {0, 0, -1.5f});
    auto& body = player.Object().Add<HitMasterPlayer>();
    body.m_CharacterPlayerBase = player.Character;
    body.m_DieForce = {.Force = 12, .ForceY = 0.3f, .Time = 0.2f};
    level.m_PlayerData = {player.Character, player.Mover, body};

    SceneObject& way = i_Root.AddChild("WayOut");
    for (const float z : {DreamCorridor::k_EndZ - 2.5f, DreamCorridor::k_EndZ + 0.8f}) AddPoint(way, "Step", {0, 0, z});
    auto& door = corridor.ExitDoor.Object().Add<SimpleDoor>();
    door.m_Animator = corridor.ExitDoor;
    level.m_ExitData = {.Path = way, .Door = door};
}

} // namespace Cellblock
