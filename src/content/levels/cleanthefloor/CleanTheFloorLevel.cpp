#include "content/levels/cleanthefloor/CleanTheFloorLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Model.h"
#include "content/kit/People.h"
#include "content/kit/Signals.h"
#include "content/levels/cleanthefloor/CleanTheFloorClips.h"
#include "content/sets/DayRoom.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/markers/MarkerDay6.h"
#include "minigame/markers/MarkerDay6AdditionalEnterController.h"
#include "minigame/markers/MiniGameCompletedControllerClearFloor.h"
#include "minigame/markers/MiniGameYellowCompletedController.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/chores/cleanthefloor/CharacterCleanTheFloorPlayer.h"
#include "minigames/chores/cleanthefloor/CharacterCleanTheFloorPrisoner.h"
#include "minigames/chores/cleanthefloor/CleanFloorAvoidObject.h"
#include "minigames/chores/cleanthefloor/CleanFloorDebrisElement.h"
#include "minigames/chores/cleanthefloor/CleanTheFloor.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorCleanTrigger.h"
#include "minigames/chores/cleanthefloor/CleanTheFloorV2.h"

namespace Cellblock {
namespace {

using namespace Palette;
using ePose = SweepRoom::ePose;
using eType = CharacterCleanTheFloorPrisoner::eType;

constexpr float k_BumpMargin = 0.05f; ///< metres by which a bump reaches beyond what is solid
constexpr float k_LitterRadius = 0.38f; ///< metres of floor that a piece of litter covers
constexpr float k_LitterScale = 1.5f; ///< larger than life, to be seen from the camera's height
constexpr Color k_Crumb = Color::Hex(0xd9a441), k_Peel = Color::Hex(0xffd93b), k_Soup = Color::Hex(0xc9843a);

// The player is followed from behind and above, no higher than the walls hide what lies beyond them; the views of the
// hints show the room, what not to touch, and him from the side, with the broom that he pushes ahead.
constexpr Shot k_Follow{.At = SweepRoom::k_Start, .Pitch = 56, .Distance = 9.5f, .Lift = 0.8f, .Time = 0.9f};
constexpr Shot k_Litter{.At = {0, 0, 6.4f}, .Pitch = 60, .Distance = 18, .Lift = 0.6f, .Time = 1.1f};
constexpr Shot k_Furniture{.At = {-2.2f, 0, 4.8f}, .Pitch = 56, .Distance = 8, .Lift = 0.6f, .Time = 1.1f};
constexpr Shot k_Stick{.At = SweepRoom::k_Start, .Pitch = 40, .Yaw = 60, .Distance = 6, .Lift = -0.6f, .Time = 0.9f};
// The win's view and the loss's keep him low in the picture, below what the screens that follow put in its middle.
constexpr Shot k_Cheer{.At = SweepRoom::k_Start, .Pitch = 20, .Distance = 8, .Lift = 4.2f, .Time = 1};
constexpr float k_LossLift = 3.3f; ///< metres by which the view of the play rises at a loss
constexpr float k_SweepSpeed = 2; ///< metres a second
constexpr int k_FewLeft = 3; ///< pieces of litter that are pointed out once no more are left

/// One look of litter of a kind, about a metre across at most.
void litterLook(Model i_Model, int i_Kind, int i_Variant) {
    const Model flat = i_Model.Shadowless();
    switch (i_Kind) {
    case 0: // crumbs
        for (int i = 0; i < 9; ++i) {
            const float angle = float(i) * 2.4f + float(i_Variant);
            const float reach = 0.06f + 0.03f * float(i);
            flat.Box({reach * std::cos(angle), 0.025f, reach * std::sin(angle)}, Vec3(0.07f + 0.01f * float(i % 3)),
                     i % 3 ? k_Crumb : k_WoodDark)
                .Turn({10, 37 * float(i), 20});
        }
        break;
    case 1: // paper balls
        i_Model.Ball({0, 0.12f, 0}, 0.13f, k_Paper).Sides(7);
        i_Model.Ball({0.2f, 0.08f, 0.12f - 0.2f * float(i_Variant)}, 0.09f, k_White).Sides(6);
        if (i_Variant) i_Model.Ball({-0.17f, 0.07f, 0.1f}, 0.08f, k_Paper).Sides(6);
        break;
    case 2: // a peel, its flaps spread
        i_Model.Egg({0, 0.05f, 0}, {0.12f, 0.09f, 0.28f}, k_Peel);
        for (int i = 0; i < 3 + i_Variant; ++i)
            i_Model.Egg({0, 0.02f, 0}, {0.07f, 0.03f, 0.3f}, k_Peel)
                .Turn({0, 40 + 100 * float(i), 0})
                .Scale({1, 1, 1.4f});
        i_Model.Box({0, 0.08f, 0.14f}, {0.04f, 0.04f, 0.06f}, k_WoodDark).Round(0);
        break;
    default: // a puddle of soup
        flat.Disc({0, 0.012f, 0}, 0.34f, k_Soup).Glow(0.15f);
        flat.Disc({0.24f, 0.013f, 0.16f * float(1 - 2 * i_Variant)}, 0.14f, k_Soup).Glow(0.15f);
        flat.Disc({-0.08f, 0.016f, 0.05f}, 0.12f, Shade(k_Soup, 1.3f));
        break;
    }
}

void addLitter(SceneObject& i_Room, const SweepRoom::LitterSpot& i_Litter) {
    SceneObject& object = i_Room.AddChild("Litter", i_Litter.Position);
    object.SetTag(eTags::CleanFloorDebris);
    object.SetLayer(Layers::k_IgnoreRays);
    object.Add<SphereCollider>(k_LitterRadius, Vec3(0, 0.15f, 0)).SetTrigger();
    auto& debris = object.Add<CleanFloorDebrisElement>();
    SceneObject& body = object.AddChild("Body");
    body.SetLocalScale(Vec3(k_LitterScale));
    SceneObject& looks = body.AddChild("Looks");
    for (int variant = 0; variant < 2; ++variant)
        AddProp(looks, "Look", [&](Model i_Model) { litterLook(i_Model, i_Litter.Kind, variant); });
    debris.m_ScalableBody = body;
    debris.m_RootModel = looks;
    debris.m_ScaleDownDuration = 0.22f;
    debris.m_ScaleDownEase = eEase::InBack;
    debris.m_PlayCleanedParticlesDelay = 0.12f;
    debris.m_PlayAfterCleanedParticlesDelay = 0.25f;

    ParticleSystem& twinkle = AddSparkles(object, {0, 0.3f, 0});
    twinkle.Object().SetLocalScale({0.7f, 0.4f, 0.7f});
    twinkle.m_Settings.Rate = 2.5f;
    twinkle.m_Settings.PlaysOnEnable = true;
    debris.m_IdleParticles = twinkle;
    ParticleSystem& puff = AddPuff(object, {0, 0.2f, 0}, k_Paper);
    puff.Object().SetLocalScale(Vec3(0.55f));
    debris.m_CleanedParticles = puff;
    debris.m_AfterCleanedParticles = AddSparkleBurst(object, {0, 0.4f, 0}, k_Go);
    AddGuideArrow(object, {0, 0.45f, 0}, k_Reward, 0.6f).SetActive(false);
}

/// Points out the last few pieces of litter, which are easily missed among the furniture: an arrow bounces over each,
/// and chevrons on the floor before the player lead to the nearest.
class LastLitterGuide final : public Component {
public:
    Ref<CleanTheFloor> m_Level;
    Ref<SceneObject> m_Player;
    Ref<SceneObject> m_Chevrons;

protected:
    void OnLateUpdate() override {
        const bool isPlaying = m_Level->StateProgression() == CleanTheFloor::eStateProgression::MiniGame;
        std::vector<CleanFloorDebrisElement*> left;
        for (CleanFloorDebrisElement* piece : Object().GetAllInChildren<CleanFloorDebrisElement>()) {
            if (piece->Object().IsActiveInHierarchy() && piece->IsActive())
                left.push_back(piece);
            else if (SceneObject* arrow = piece->Object().FindChild("GuideArrow"))
                arrow->SetActive(false);
        }
        const bool isFew = isPlaying && !left.empty() && int(left.size()) <= k_FewLeft;
        const Vec3 feet = m_Player->Position();
        const CleanFloorDebrisElement* nearest = nullptr;
        for (const CleanFloorDebrisElement* piece : left) {
            piece->Object().FindChild("GuideArrow")->SetActive(isFew);
            if (!nearest || Distance(piece->Object().Position(), feet) < Distance(nearest->Object().Position(), feet))
                nearest = piece;
        }
        constexpr float k_Ahead = 1.5f; ///< metres from his feet to the chevrons, clear of the broom
        const Vec3 way = nearest ? WithY(nearest->Object().Position() - feet, 0) : Vec3(0);
        m_Chevrons->SetActive(isFew && Length(way) > 2 * k_Ahead);
        if (!m_Chevrons->IsActiveSelf()) return;
        m_Chevrons->SetPosition(feet + Normalized(way) * k_Ahead);
        m_Chevrons->SetRotation(LookRotation(way));
    }
};

eType typeOf(ePose i_Pose) {
    switch (i_Pose) {
    case ePose::Sitting: return eType::Sitting;
    case ePose::Lying: return eType::Laying;
    case ePose::Standing: break;
    }
    return eType::Staying;
}

/// Makes the room's pieces and people things to avoid, and its litter things to sweep.
void prepareForSweeping(const SweepRoom& i_Room) {
    std::vector<CleanFloorAvoidObject*> obstacles;
    for (const SweepRoom::Obstacle& obstacle : i_Room.Obstacles) {
        SceneObject& bump = obstacle.Object.AddChild("Bump");
        bump.SetTag(eTags::CleanFloorAvoidObject);
        bump.SetLayer(Layers::k_IgnoreRays);
        if (obstacle.IsAlongRoom) bump.SetRotation(i_Room.Root.Rotation());
        bump.Add<BoxCollider>(obstacle.Size + Vec3(2 * k_BumpMargin, 0, 2 * k_BumpMargin),
                              obstacle.Offset + Vec3(0, obstacle.Size.y / 2, 0))
            .SetTrigger();
        auto& avoid = bump.Add<CleanFloorAvoidObject>();
        if (obstacle.IsShaken) avoid.m_AnimateObjects = {obstacle.Object};
        avoid.m_ShakeRotationDuration = 0.5f;
        avoid.m_ShakeRotationPower = {3, 9, 3};
        avoid.m_ShakeRotationVibration = 12;
        obstacles.push_back(&avoid);
    }
    for (const SweepRoom::Occupant& occupant : i_Room.Occupants) {
        auto& prisoner = occupant.Figure.Add<CharacterCleanTheFloorPrisoner>();
        prisoner.m_Type = typeOf(occupant.Pose);
        prisoner.m_Animator = occupant.Figure.Require<Animator>();
        if (occupant.Pose == ePose::Lying) prisoner.m_Animator->Graph().SetDefault("Lay", 1);
        CleanTheFloorClips::AddReactions(*prisoner.m_Animator);
        obstacles[size_t(occupant.Obstacle)]->m_AttachedPrisoners.emplace_back(prisoner);
    }
    for (const SweepRoom::LitterSpot& litter : i_Room.Litter) addLitter(i_Room.Root, litter);
}

void buildDayRoom(SceneObject& i_Parent) {
    prepareForSweeping(BuildDayRoom(i_Parent));
}

void buildDiningRoom(SceneObject& i_Parent) {
    prepareForSweeping(BuildDiningRoom(i_Parent));
}

/// A push broom, its head on the floor at the object's origin and its handle rising along +y; the head is the trigger.
SceneObject& addBroom(SceneObject& i_Parent) {
    SceneObject& broom = AddProp(i_Parent, "Broom", [](Model i_Model) {
        i_Model.Box({0, 0.09f, 0}, {0.66f, 0.09f, 0.14f}, k_Danger).Round(0.03f);
        i_Model.Box({0, 0.03f, 0}, {0.64f, 0.07f, 0.12f}, k_Reward).Round(0.01f);
        i_Model.Tube({0, 0.12f, 0}, {0, 1.05f, 0}, 0.028f, k_Wood);
        i_Model.Ball({0, 1.06f, 0}, 0.04f, k_Danger);
    });
    broom.Add<NewParentAnimation>();
    SceneObject& head = broom.AddChild("BroomHead");
    head.SetLayer(Layers::k_IgnoreRays);
    head.Add<BoxCollider>(Vec3(0.66f, 0.5f, 0.2f), Vec3(0, 0.15f, 0)).SetTrigger();
    head.Add<CleanTheFloorCleanTrigger>();
    return broom;
}

VirtualCamera& addCamera(SceneObject& i_Parent, const char* i_Name, const Shot& i_Shot) {
    VirtualCamera& camera = AddVirtualCamera(i_Parent, i_Name, i_Shot);
    camera.SetEnabled(false);
    return camera;
}

/// A camera that keeps the view of the shot on whatever it is given to follow.
VirtualCamera& addFollowCamera(SceneObject& i_Parent, const char* i_Name, const Shot& i_Shot) {
    VirtualCamera& camera = addCamera(i_Parent, i_Name, i_Shot);
    camera.m_FollowOffset = camera.Object().Position() - i_Parent.TransformPoint(i_Shot.At);
    camera.m_FollowDamping = 0.2f;
    return camera;
}

/// The player cheers the clean floor, or hangs his head; the rules know nothing of it.
void addEndings(CharacterCleanTheFloorPlayer& io_Player) {
    auto& weights = io_Player.Object().Require<AnimatorWeightSetter>();
    io_Player.Animator().Graph().Base().Hold("Sulk", FigureClips::Sulk(), k_FigureFree);
    // He turns to the view of the win, which looks at him from the open south side of the room.
    CleanTheFloor::OnFloorCleaned.Subscribe(io_Player, [&io_Player, &weights] {
        weights.SetWeight(1, 0, 0.2f);
        io_Player.Animator().SetBool("Victory", true);
        Tweens::Rotate(io_Player.Object(), Euler(0, 180, 0), 0.4f).Ease(eEase::OutSine);
        // Both hands go up, so he lets the broom fall where it stood rather than leave it standing in the air.
        if (SceneObject* broom = io_Player.m_Brush.Get()) {
            broom->SetParent(io_Player.Object().Parent());
            const float yaw = broom->EulerAngles().y;
            Tweens::Move(*broom, WithY(broom->Position(), 0), 0.3f).Ease(eEase::InQuad);
            Tweens::Rotate(*broom, Euler(0, yaw, 84), 0.45f).Ease(eEase::InQuad);
        }
    });
    CleanTheFloor::OnStateProgressionUpdated.Subscribe(
        io_Player, [&io_Player, &weights](CleanTheFloor& i_Level, CleanTheFloor::eStateProgression i_State) {
            if (i_State != CleanTheFloor::eStateProgression::Lose) return;
            weights.SetWeight(1, 0, 0.2f);
            io_Player.Animator().SetBool("Sulk", true);
            // The same view, raised so that he hangs his head below the middle of the failed screen.
            if (VirtualCamera* view = i_Level.m_MinigameCamera.Get())
                Tweens::Field(*view, view->m_FollowOffset, view->m_FollowOffset + view->Object().Up() * k_LossLift,
                              0.8f)
                    .Ease(eEase::InOutSine);
        });
    ParticleSystem& confetti = AddConfetti(io_Player.Object(), {0, 2.2f, 0});
    CleanTheFloor::OnFloorCleaned.Subscribe(confetti, [&confetti] { confetti.Play(); });
}

} // namespace

void BuildCleanTheFloor(SceneObject& i_Root) {
    auto& level = i_Root.Add<CleanTheFloor>();
    level.m_IsShowTutorial = true;
    level.m_ShadowStartData.m_Distance = 16; // the view follows him from close by; the far side of the room needs none
    SceneObject& rooms = i_Root.AddChild("Rooms");
    for (const auto& build : {buildDayRoom, buildDiningRoom}) {
        SceneObject& room = rooms.AddChild("Room");
        build(room);
        room.SetActive(false);
        level.m_Rooms.emplace_back(room);
    }

    const auto player = AddPlayer<CharacterCleanTheFloorPlayer>(i_Root, SweepRoom::k_Start);
    CharacterCleanTheFloorPlayer& sweeper = player.Character;
    // Slower than a walk elsewhere: at every touch he sets off straight ahead before he turns, and a lane between the
    // furniture is little wider than the broom.
    sweeper.m_Velocity = k_SweepSpeed;
    SceneObject& broom = addBroom(sweeper.Object());
    sweeper.m_Brush = broom;
    sweeper.m_NewParentBrushAnimation = broom.Require<NewParentAnimation>();
    CleanTheFloorClips::AddSweeping(sweeper.Animator());
    addEndings(sweeper);
    level.m_PlayerMoveController = player.Mover;
    AddExtra(i_Root, Outfits::k_Guard, {-4.4f, 0, 10.3f}, 140).Object().Add<CharacterCleanTheFloorGuard>();

    SceneObject& cameras = i_Root.AddChild("Cameras");
    level.m_MinigameCamera = addFollowCamera(cameras, "Minigame", k_Follow);
    level.m_MinigameCamera->m_Follow = sweeper.Object();
    level.m_HintCleanTheFloorCamera = addCamera(cameras, "HintCleanTheFloor", k_Litter);
    level.m_HintDontTouchObjectCamera = addCamera(cameras, "HintDontTouchObject", k_Furniture);
    level.m_InputHintCamera = addCamera(cameras, "InputHint", k_Stick);
    level.m_WinCamera = addFollowCamera(cameras, "Win", k_Cheer);
    level.m_WinCamera->m_Follow = sweeper.Object();
    i_Root.Add<CameraEnableZero>();

    auto& guide = i_Root.Add<LastLitterGuide>();
    guide.m_Level = level;
    guide.m_Player = sweeper.Object();
    guide.m_Chevrons = AddFloorArrow(i_Root, {}, 0, k_Reward);
    guide.m_Chevrons->SetActive(false);

    auto& yellow = i_Root.Add<MiniGameYellowCompletedController>();
    yellow.m_ExitPath = AddPath(i_Root, "WayOut", {{0, 0, -1.5f}, {0, 0, -6}});
    yellow.m_ExitCameraVirtual = level.m_MinigameCamera;
    yellow.m_FreeRunStage = FreeRunV2::eFreeRunStage::Jail;
    yellow.m_PlayerPosition = FreeRunV2::ePlayerEnterPosition::JailCleanTheFloor;
    yellow.m_FailData.FailText = "Three bumps!";
    level.m_MiniGameYellowCompletedController = yellow;
}

CleanTheFloorMarker AddCleanTheFloorMarker(SceneObject& i_World, Vec3 i_Marker, Vec3 i_Away, Vec3 i_WayBack,
                                           UniversalMainCameraController& i_Zones) {
    SceneObject& offer = i_World.AddChild("CleanTheFloorMarker");
    auto& marker = offer.Add<MarkerDay6>();
    marker.m_Marker = AddMarker(i_World, "CleanTheFloorRing", i_Marker, 0, eMarkerLook::Yellow);

    SceneObject& surroundings = i_World.AddChild("CleanTheFloorRooms", i_Away);
    auto& part = surroundings.Add<CleanTheFloorV2>();
    marker.m_MiniGame = part;
    part.m_RVData = {.Title = "Sweep the floor?", .RVPlacement = GameConstants::eRVPlacement::JailCleanTheFloor};
    part.m_DelayToCompletedV1 = 1.5f;
    part.m_DelayToFailV1 = 1;
    part.m_RoomParent = surroundings.AddChild("Room");
    part.m_Rooms = {Template<>("DayRoom", buildDayRoom), Template<>("DiningRoom", buildDiningRoom)};
    part.m_NewParentBrushAnimation = addBroom(surroundings).Require<NewParentAnimation>();

    SceneObject& cameras = surroundings.AddChild("Cameras");
    CleanTheFloorV2::CamerasData& views = part.m_CamerasData;
    views.MinigameCamera = addFollowCamera(cameras, "Minigame", k_Follow);
    views.HintCleanTheFloorCamera = addCamera(cameras, "HintCleanTheFloor", k_Litter);
    views.HintDontTouchObjectCamera = addCamera(cameras, "HintDontTouchObject", k_Furniture);
    views.InputHintCamera = addCamera(cameras, "InputHint", k_Stick);
    views.WinCamera = addCamera(cameras, "Win", k_Litter);
    views.Exit = addFollowCamera(cameras, "Exit", {.At = SweepRoom::k_Start, .Pitch = 40, .Distance = 9, .Lift = 1});
    for (VirtualCamera* camera : {views.MinigameCamera.Get(), views.Exit.Get()}) camera->m_LookAtOffset = {0, 1, 0};

    auto& enter = offer.Add<MarkerDay6AdditionalEnterControllerTeleportToMiniGame>();
    enter.m_Root = surroundings;
    enter.m_PlayerPosition = AddPoint(surroundings, "Start", SweepRoom::k_Start);
    marker.m_MarkerDay6AdditionalEnterController = {enter};

    auto& exit = offer.Add<MiniGameCompletedControllerClearFloor>();
    exit.m_CleanTheFloorV2 = part;
    exit.m_ExitPath = AddPath(surroundings, "WayOut", {{0, 0, -1.5f}, {0, 0, -4}});
    exit.m_UniversalMainCameraController = i_Zones;
    exit.m_MiniGameRoot = surroundings;
    exit.m_ExitPlayerPosition = AddPoint(i_World, "CleanTheFloorWayBack", i_WayBack);
    exit.m_FailData = {.TimeFailUi = 1.5f, .FailText = "Three bumps!"};
    marker.m_Day6MiniGameMarkerCompletedController = exit;
    surroundings.Add<CameraEnableZero>();
    return {marker, part, surroundings};
}

} // namespace Cellblock
