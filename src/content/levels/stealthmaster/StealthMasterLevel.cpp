/*
 * Builds the sneaking level in the yard's corner: the player with his knife, a boss who leads him
 * on, six patrolling guards, the checkpoints, the crates that close the gaps, and the cameras. The
 * level component receives all of these and runs the stages; here they are only made and wired.
 * Stages are numbered from 0 in this code but from 1 in the names and in the level's fields.
 * Guards and boss share addGuard, and k_Girth ties the player's capsule to the navigation mesh.
 * Places come from SneakCorner, so the stops, blocks and cameras depend on its walls.
 */
#include "content/levels/stealthmaster/StealthMasterLevel.h"

#include "content/levels/stealthmaster/SneakCorner.h"

#include "content/kit/Building.h"
#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGaits.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Model.h"
#include "content/kit/Obstacle.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/sets/Yard.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/config/eTags.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/cameras/CameraShaker.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"
#include "minigames/stealth/stealthmaster/StealthMaster.h"
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"

namespace Cellblock {
namespace {

using namespace Building;
using namespace Palette;
using enum eHand;
using Guard = CharacterStealthMasterEnemy;

using namespace SneakCorner;

constexpr float k_SightRange = 2.6f, k_SightDegrees = 70; ///< of a guard's view
constexpr float k_EyeHeight = 0.6f; ///< metres: below the walls and the cover, which hide a crouching player
/// Metres from a figure's middle that the scenery is kept, clear of his head and, as he creeps bent forward, of the
/// player's head and knife; the same for both, so that the player fits wherever the ways round the scenery lead.
constexpr float k_Girth = 0.46f;
// With the trigger's radius of 0.5 m the knife reaches from 0.05 to 1.05 m ahead of the player's
// middle, so a guard right against him still counts.
constexpr float k_StabReach = 0.55f; ///< metres ahead of the player's middle
constexpr Vec3 k_Start = k_Entry;

/// Where a stage starts on a retry: just past the gap the boss took.
constexpr Vec3 k_CheckPoints[] = {k_Start, {-12.5f, 0, 30}, {-16.4f, 0, 22.6f}, {-20.3f, 0, 30}};
// Each yaw belongs to the checkpoint of the same index and looks along its bay: 0 is north, 180 is
// south, in turn.
constexpr float k_CheckYaws[] = {0, 180, 0, 180};

ClipPtr stab() {
    const FigurePose ready = FigurePose().Hand(Right, {0.25f, 1.05f, 0.15f}).Grip(Right).Face(Faces::k_Angry);
    const FigurePose thrust =
        ready.Bend(14, -25).Shift(0, 0.1f).Hand(Right, {0.05f, 1.1f, 0.75f}).Face(Faces::k_Shouting);
    // The thrust is reached at 0.18 s, as long as the player's dash lasts, so the arm is out when
    // the dash ends. The empty pose at the end gives the body back to its usual stance.
    static const ClipPtr s_Clip =
        FigureClip(0.5f).Key(0.08f, ready).Key(0.18f, thrust, eEase::OutQuad).Wait(0.3f).Key(0.5f, {});
    return s_Clip;
}

ClipPtr sneak() {
    return FigureClip::Holding(FigurePose().Crouch(0.12f).Bend(12).Hand(Right, {0.25f, 1, 0.25f}).Grip(Right));
}

std::vector<ClipPtr> tiptoe() {
    // The standard walk supplies the strides, and each of its poses is lowered, bent forward and
    // given a hand on the knife. The clips are made on the first call and kept, so later calls
    // share them.
    static const std::vector<ClipPtr> s_Clips = MakeWalkClips([](const FigurePose& i_Pose, float) {
        return i_Pose.Crouch(0.12f).Bend(14).Hand(Right, {0.25f, 1, 0.3f}).Grip(Right);
    });
    return s_Clips;
}

void knife(Model i_Model) {
    i_Model.Box({}, {0.05f, 0.13f, 0.04f}, k_Ink).Round(0.02f);
    i_Model.Cutout({0, 0.07f, 0}, {{-0.03f, 0}, {0.04f, 0}, {0.04f, 0.12f}, {-0.03f, 0.22f}}, 0.015f, k_Chrome)
        .Glow(0.4f);
}

void block(Model i_Model) {
    // The two lower crates stand 1.05 m apart along z and the third sits across both. Together
    // they are about 1.9 m long, which leaves less of a 2.4 m gap than the player's 0.92 m of
    // width.
    Props::Crate(i_Model.At({0, 0, -0.6f}), 0.8f);
    Props::Crate(i_Model.At({0, 0, 0.45f}, 8), 0.8f);
    Props::Crate(i_Model.At({0, 0.8f, -0.1f}, -10), 0.7f);
}

CharacterStealthMasterPlayer& addPlayer(SceneObject& i_Root, StealthMaster& io_Level) {
    const auto [player, mover] = AddPlayer<CharacterStealthMasterPlayer>(i_Root, k_Start);
    io_Level.m_PlayerMoveController = mover;
    // This is the radius that the navigation mesh is built with below. A wider capsule could stick
    // where the mesh says there is a way.
    player.Object().Get<CapsuleMover>()->SetRadius(k_Girth);
    player.m_Velocity = 2.2f;
    player.m_StabAnimationTypes = {0};
    // This matches the key of the thrust in stab(), so a change to one needs the same change to
    // the other.
    player.m_DashDuration = 0.18f;
    player.m_DelayAfterStab = 0.35f;
    player.m_KillEnemyCameraShakeAmplitude = 2.5f;
    player.m_KillEnemyCameraShakeDrequency = 9;
    player.m_KillEnemyCameraShakeDuration = 0.2f;
    player.m_Knife = AddProp(player.Object(), "Knife", knife);
    player.m_NewParentKnifeAnimation = player.m_Knife->Add<NewParentAnimation>();

    AnimatorLayer& base = player.Animator().Graph().Base();
    base.State("Idle", sneak());
    base.Gait("Walk", tiptoe(), 1);
    base.OneShot("Stab", stab());

    // The trigger is a child of the player, so it turns with him and stays in front of his chest.
    SceneObject& reach = player.Object().AddChild("KnifeReach", {0, 0.9f, k_StabReach});
    reach.SetLayer(Layers::k_IgnoreRays);
    auto& trigger = reach.Add<StealthMasterHitTrigger>();
    trigger.m_Collider = reach.Add<SphereCollider>(0.5f);
    trigger.m_Collider->SetTrigger();
    return player;
}

void addLook(SceneObject& i_Object, Guard& io_Guard) {
    SceneObject& cone =
        AddWalledSightCone(i_Object, k_SightRange, k_SightDegrees, Palette::k_Danger, k_EyeHeight).Object();
    auto& view = cone.Add<StealthMasterEnemyViewArea>();
    // The cone can hold several colliders, and the view area needs all of them; one left out would
    // be a blind slice in what the guard is drawn as seeing.
    for (Collider* wedge : cone.GetAll<Collider>()) view.m_Collider.emplace_back(wedge);
    view.m_CharacterStealthMasterEnemy = io_Guard;
    MeshRenderer& ring = AddProgressRing(i_Object, {0, 2.35f, 0});
    // The ring's parent is what gets shown and hidden, while the ring itself shows the progress.
    // Both it and the exclamation mark start hidden.
    view.m_ProgressionData.RootProgression = *ring.Object().Parent();
    view.m_ProgressionData.m_Progression = ring;
    view.m_ProgressionData.RootProgression->SetActive(false);
    SceneObject& attention = AddSpeechBubble(i_Object, {0, 2.2f, 0}, "!", {0.5f, 0.6f}).Root;
    attention.SetActive(false);
    view.m_ProgressionData.RootAttention = attention;
    // Guard and view refer to each other, so both directions have to be set: the view was given
    // its guard above.
    io_Guard.ViewArea = view;
}

// A template because the boss is a type of his own but needs the same body, agent, tag and death
// as a guard. Sight is left to addLook, which only patrols get.
template <class T = Guard>
T& addGuard(SceneObject& i_Root, std::string i_Name, std::string_view i_Outfit, Vec3 i_At, float i_Yaw) {
    T& guard = AddPerson<T>(i_Root, std::move(i_Name), i_Outfit, i_At, i_Yaw);
    SceneObject& object = guard.Object();
    object.SetTag(eTags::Police);
    guard.m_Collider = object.Get<CapsuleCollider>();
    guard.Agent = AddNavAgent(guard, 1.6f);
    guard.MoveSpeed = 1.6f;
    guard.RotationSpeed = 300;
    guard.ScreamDelay = 0.1f;
    // A shove that topples him where he stood, within his own bay.
    guard.m_DieData = {.Delay = 0, .DieForceData = {.Force = 45, .ForceY = 0.3f, .Time = 0.1f}};
    guard.KilledParticles = AddHitEffect(object, {0, 1.2f, 0});
    AnimatorLayer& base = guard.Animator().Graph().Base();
    base.State("Scream", FigureClips::Shout());
    return guard;
}

Guard& addPatrol(SceneObject& i_Root, int i_Stage, int i_Index, Vec3 i_From, Vec3 i_To, Vec2 i_Period) {
    // Stage 2 with index 1 gives "Guard3B". The cast to char is needed because 'A' + i_Index is an
    // int, which cannot be appended to a string.
    const std::string name = "Guard" + std::to_string(i_Stage + 1) + char('A' + i_Index);
    // Adding the index to the stage gives two guards in one bay different outfits. The yaw turns
    // him towards the far end of his beat: from x -11.1 to -8.7 it is atan2(2.4, 0), or 90
    // degrees.
    Guard& guard = addGuard(i_Root, name, Outfits::k_Guards[std::size_t(i_Stage + i_Index) % 3], i_From,
                            k_RadToDeg * std::atan2(i_To.x - i_From.x, i_To.z - i_From.z));
    addLook(guard.Object(), guard);
    guard.ChangePositionPeriodRange = i_Period;
    // The points hang under the root and not under the guard, as they would otherwise move along
    // with him and he would never arrive.
    SceneObject& beat = i_Root.AddChild(name + "Beat");
    for (const Vec3& point : {i_From, i_To})
        guard.m_MovePoints.push_back(AddPoint(beat, "Point", point).Add<StealthMasterMovePoint>());
    return guard;
}

StealthMasterBoss& addBoss(SceneObject& i_Root, StealthMaster& io_Level, SceneObject& i_Player) {
    // He starts 2 m south of his first stop, in the second bay, and faces east towards the wall
    // that the player is behind.
    auto& boss = addGuard<StealthMasterBoss>(i_Root, "Boss", Outfits::k_Boss, k_BossStops[0] + Vec3(0, 0, -2), 90);
    // He starts with hits disabled, so the player's knife cannot end the chase at an early stop.
    boss.IsHitEnabled = false;
    // He has no view area, since addLook is not called for him, and this flag has to agree with
    // that.
    boss.m_DisableViewArea = true;
    boss.MoveSpeed = 4.2f;
    boss.RotationSpeed = 720;
    boss.m_FinalRotationLerpValue = 0.12f;
    boss.m_PlayerTransform = i_Player;
    SceneObject* stops[4];
    // The loop and the assignments below rely on k_BossStops having four entries in the order of
    // the stages.
    for (int i = 0; i < 4; ++i) stops[i] = &AddPoint(i_Root, "BossStop" + std::to_string(i + 1), k_BossStops[i]);
    boss.m_Stage1Point = *stops[0];
    boss.m_Stage2Point = *stops[1];
    boss.m_Stage3Point = *stops[2];
    boss.m_Stage4Point = *stops[3];
    AnimatorLayer& base = boss.Animator().Graph().Base();
    static const std::vector<ClipPtr> s_Run = MakeRunClips();
    base.Gait("BossRun", s_Run, 1);
    // The pair of transitions hangs on the one flag "Run": while it is set he runs, and as soon as
    // it is cleared he goes back to Idle.
    base.Transition(k_FigureFree, "BossRun").When("Run");
    base.Transition("BossRun", "Idle").Unless("Run");
    base.OneShot("Taunt", Taunt());

    SceneObject& area = boss.Object().AddChild("BossArea");
    area.SetLayer(Layers::k_IgnoreRays);
    auto& trigger = area.Add<StealthMasterBossArea>();
    // The radius is also that of the ring drawn round him below, so the player can see how near he
    // has to come. Keep the two equal.
    trigger.m_Collider = area.Add<SphereCollider>(1.1f, Vec3(0, 0.9f, 0));
    trigger.m_Collider->SetTrigger();
    AddMarkerRing(boss.Object(), k_Reward, 1.1f);
    AddGuideArrow(boss.Object(), {0, 2.5f, 0}, k_Reward);
    io_Level.m_Boss = boss;
    return boss;
}

void addCameras(SceneObject& i_Root, StealthMaster& io_Level, SceneObject& i_Player) {
    SceneObject& cameras = i_Root.AddChild("Cameras");
    // A stage that runs south, towards the camera, keeps more of the ground ahead of him in view.
    const auto follow = [&](const char* i_Name, bool i_IsSouthward) -> Ref<VirtualCamera> {
        const Shot shot{.Pitch = 55, .Distance = 11, .Lift = i_IsSouthward ? -1.2f : 1.4f, .Time = 0.9f};
        VirtualCamera& camera = AddVirtualCamera(cameras, i_Name, shot);
        camera.m_Follow = i_Player;
        // The shot was aimed at the origin, so the camera's position at this moment is its offset
        // from whoever it follows. It must be read before the camera starts to move.
        camera.m_FollowOffset = camera.Object().Position();
        camera.m_FollowDamping = 0.15f;
        auto& shaker = camera.Object().Add<CameraShaker>(); // a stab jolts the view that follows him
        shaker.Camera = camera;
        shaker.Noise = camera.Object().Add<CameraNoise>();
        // These cameras are switched off as whole objects, so the shaker and its noise sleep along
        // with the view they belong to.
        camera.Object().SetActive(false);
        return camera;
    };
    // Every view keeps the stages' heading, so that a finger held through a pause steers the same way after it.
    const auto still = [&](const char* i_Name, Vec3 i_At) -> Ref<VirtualCamera> {
        VirtualCamera& camera =
            AddVirtualCamera(cameras, i_Name, {.At = i_At, .Pitch = 50, .Distance = 12, .Time = 1.1f});
        camera.Object().SetActive(false);
        return camera;
    };
    // The shot is aimed halfway between the player's start and the boss's first stop, at about
    // (-11.9, 0, 24.8), so that both fall within it.
    io_Level.m_ShowBossCamera = still("ShowBoss", (k_Start + k_BossStops[0]) / 2.f);
    io_Level.m_Minigame_1 = follow("Minigame_1", false);
    // The stills between stages look at the wall about to be passed, shifted towards its open end:
    // z 27 for the gaps in the north and 25 for the one in the south.
    io_Level.m_From_1_to_2 = still("From_1_To_2", {k_Walls[0], 0, 27});
    io_Level.m_Minigame_2 = follow("Minigame_2", true);
    io_Level.m_From_2_to_3 = still("From_2_To_3", {k_Walls[1], 0, 25});
    io_Level.m_Minigame_3 = follow("Minigame_3", false);
    io_Level.m_From_3_to_4 = still("From_3_To_4", {k_Walls[2], 0, 27});
    io_Level.m_Minigame_4 = follow("Minigame_4", true);
    io_Level.m_BossKillCamera = still("BossKill", k_BossStops[3]);
    io_Level.m_SilentMoveAwayCamera = still("SilentMoveAway", k_BossStops[3]);
    i_Root.Add<CameraEnableZero>();
}

} // namespace

void BuildStealthMaster(SceneObject& i_Root) {
    auto& level = i_Root.Add<StealthMaster>();
    BuildYard(i_Root);
    SneakCorner::Build(i_Root);
    level.m_BackgroundColorData = {.IsWork = true, .Color = k_Sky};
    level.m_IsShowTutorial = true;
    level.m_ShadowStartData.m_Distance = 20; // as far as the end of the stage ahead, and no further

    CharacterStealthMasterPlayer& player = addPlayer(i_Root, level);
    level.m_Player = player;
    addBoss(i_Root, level, player.Object());

    // One guard crosses each bay, turning at its walls; the last two bays have a second, further on.
    const float mid = (k_South + k_North) / 2;
    // mid is (21.6 + 31) / 2 = 26.3, so this first guard walks at z 25.3. The last pair of numbers
    // is the range from which his pause between moves is taken.
    level.m_Stage1Enemies = {addPatrol(i_Root, 0, 0, {-11.1f, 0, mid - 1}, {-8.7f, 0, mid - 1}, {2.4f, 3.2f})};
    level.m_Stage2Enemies = {addPatrol(i_Root, 1, 0, {-12.65f, 0, mid}, {-15, 0, mid}, {2.2f, 3})};
    level.m_Stage3Enemies = {addPatrol(i_Root, 2, 0, {-16.55f, 0, 24.6f}, {-18.9f, 0, 24.6f}, {2.2f, 3}),
                             addPatrol(i_Root, 2, 1, {-18.9f, 0, 28}, {-16.55f, 0, 28}, {2.6f, 3.4f})};
    // This stage runs south, so its first guard is the one at z 27.4 and the second waits further
    // on at 24.8. The two start from opposite walls and have different periods, so they do not
    // cross in step.
    level.m_Stage4Enemies = {addPatrol(i_Root, 3, 0, {-20.45f, 0, 27.4f}, {-22.9f, 0, 27.4f}, {2.2f, 3}),
                             addPatrol(i_Root, 3, 1, {-22.9f, 0, 24.8f}, {-20.45f, 0, 24.8f}, {2.6f, 3.4f})};

    for (int i = 0; i < 4; ++i)
        level.m_CheckPoints.push_back(
            AddPoint(i_Root, "CheckPoint" + std::to_string(i), k_CheckPoints[i], k_CheckYaws[i]));
    level.m_EnemyExitPoint = AddPoint(i_Root, "GuardsLeave", {-6, 0, 20});
    // The blocks are made now but inactive, which leaves the gaps open until the level closes one
    // behind the player.
    const auto addBlock = [&](const char* i_Name, Vec3 i_At) -> Ref<SceneObject> {
        SceneObject& object = AddProp(i_Root, i_Name, block, i_At);
        object.Add<Obstacle>(); // guards who leave later walk round it
        object.SetActive(false);
        return object;
    };
    const float gapMiddle = k_Gap / 2;
    // The blocks sit in the middle of their gaps: at z 32 - 0.2 - 1.2 = 30.6 in the north and 21 +
    // 1.2 = 22.2 in the south. The 0.5 m in x puts them on the side the player has come from,
    // clear of where he stands.
    level.m_BlocksData = {.Block01 = addBlock("Block01", {k_Walls[0] + 0.5f, 0, k_Back - 0.2f - gapMiddle}),
                          .Block02 = addBlock("Block02", {k_Walls[1] + 0.5f, 0, 21 + gapMiddle}),
                          .Block03 = addBlock("Block03", {k_Walls[2] + 0.5f, 0, k_Back - 0.2f - gapMiddle})};
    level.m_FailYellowMarker = {.DelayToRestart = 2, .FailText = "Spotted!"};
    addCameras(i_Root, level, player.Object());
    // The radius keeps paths as far from the scenery as the figures are wide. It has to stay the
    // same as the player's capsule, set in addPlayer.
    i_Root.Add<NavMesh>().m_AgentRadius = k_Girth;
}

} // namespace Cellblock
