#include "content/levels/freerun/FreeRunGym.h"

#include "content/kit/Cameras.h"
#include "content/kit/Doors.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Motions.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/gym/GymActing.h"
#include "content/levels/gym/GymTreadmillLevel.h"
#include "content/sets/FreeRunJail.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WorldLabel.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/markers/MarkerDoorway.h"
#include "minigames/yard/gym/CharacterPlayerGymTreadmill.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/GymFreeWalkController.h"
#include "minigames/yard/gym/GymStartSequence.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/MiniGameGym.h"
#include "minigames/yard/gym/Treadmill.h"

namespace Cellblock {
namespace {

using eKind = GameConstants::eMiniGameType;
using eEntry = FreeRunV2::ePlayerEnterPosition;

/// The room stands far off to the east, where no view of the cell block reaches, and the doors take him there.
constexpr Vec3 k_At{400, 0, 0};
/// Where one comes in, facing -z, with the lockers' marker in sight ahead; clear of the machines and the markers.
constexpr Vec3 k_Inside{-3.2f, 0, 3.6f};
constexpr Vec3 k_Back{-0.9f, 0, 2}; ///< where one comes back to it after the workout
/// Before the lockers' second door, where he changes, and off the ways between the doors and the machines.
constexpr Vec3 k_AtLockers{-4.4f, 0, 1.1f};
/// The lockers' corner: once he is out of it after a change, its marker is back, well away from his feet.
constexpr Vec3 k_LockerCorner{-4.3f, 0, 1.3f};
constexpr Vec3 k_LockerCornerSize{3, 2.4f, 3.4f};
/// On the open floor before the door to the hallway, clear of the treadmill and of the fans.
constexpr Vec3 k_AtWayOut = Gym::k_CellsDoor + Vec3(0.3f, 0, -1.2f);
constexpr Vec3 k_Hallway = FreeRunJail::k_Gym.InFront + Vec3(1.5f, 0, -0.8f); ///< out of the door, facing +x

struct Station {
    const char* Name;
    Vec3 Marker; ///< before the machine
    Vec3 Off; ///< where the walk off it ends, clear of every marker
    const char* Hint;
    const char* Icon;
};

// The walks off the machines take well over the half second in which an exercise cannot be started again.
constexpr Station k_Stations[] = {
    {"Treadmill", {-2, 0, 3.3f}, {-0.6f, 0, 1.5f}, "RUN", "🏃"},
    {"Kettlebell", {0.9f, 0, 2.9f}, {0.2f, 0, 1.2f}, "SWING", "🔔"},
    {"Bench", {3.6f, 0, 3.1f}, {2.3f, 0, 1.3f}, "LIFT", "🏋️"},
};

/// A marker's caption above it, in the colour of its ring.
SceneObject& addHint(Marker& i_Marker, std::string i_Text, Color i_Color) {
    SceneObject& hint = AddFreeRunHint(i_Marker.Object(), std::move(i_Text));
    hint.GetInChildren<WorldLabel>()->SetColor(i_Color);
    return hint;
}

Marker& addLockerMarker(SceneObject& i_Parent, eMarkerLook i_Look) {
    Marker& marker = AddMarker(i_Parent, "LockerMarker", k_AtLockers, -90, i_Look);
    AddArrowsToMarker(marker, k_Inside);
    return marker;
}

/// What the lockers do next: change into the gym's wear, or back into his own clothes, which opens the way out.
void addLockerHint(Marker& i_Marker, GymFreeWalkController& i_Gym) {
    SceneObject& hint = addHint(i_Marker, "GET CHANGED", Palette::k_Reward);
    AddWorldIcon(hint, "👕", {0, 0.42f, 0}, 0.42f);
    WorldLabel& label = *hint.GetInChildren<WorldLabel>();
    i_Gym.OnStateProgressionUpdated.Subscribe(hint, [&label](auto&, auto i_Step) {
        using enum GymFreeWalkController::eStateProgression;
        if (i_Step == WaitPlayer) label.SetText("GET CHANGED");
        if (i_Step == WalkInGym) label.SetText("CHANGE BACK");
    });
}

/// Fans by the wall, who clap at every won exercise, in place of the set's onlookers.
void addFans(SceneObject& i_Room, const Gym& i_Gym) {
    i_Gym.Onlookers.SetActive(false);
    const Vec3 seats[] = {{-5, 0, 4.9f}, {2.2f, 0, 6.9f}, {5.1f, 0, 0.4f}};
    const float yaws[] = {120, 200, 250};
    for (int i = 0; i < 3; ++i) {
        auto& fan =
            AddPerson(i_Room, "Fan" + std::to_string(i), Outfits::k_Prisoners[std::size_t(i) + 3], seats[i], yaws[i]);
        fan.Animator().Graph().Base().OneShot("Claps", FigureClips::Clap());
        fan.Object().Add<CharacterGymCrowd>().m_Controller = fan;
    }
}

/// The open gym, whose exercises are paid for with a video, any number of times.
GymFreeWalkController& addOpenGym(SceneObject& i_Room, const Gym& i_Gym, const GymExercises& i_Exercises,
                                  CameraAnimation& i_Follow) {
    SceneObject& root = i_Room.AddChild("OpenGym");
    auto& gym = root.Add<GymFreeWalkController>();
    gym.m_DefaultCamera = i_Follow;
    Marker& locker = addLockerMarker(root, eMarkerLook::Yellow);
    addLockerHint(locker, gym);
    TriggerGameObject& zone = AddTriggerBox(root, "LockerZone", k_LockerCorner, k_LockerCornerSize);
    gym.m_LockerData = {.Locker = i_Gym.Lockers, .MarkerData = {locker, zone}, .SkinName = Outfits::k_PlayerGym};

    GymMiniGameBase* exercises[] = {&i_Exercises.Treadmill, &i_Exercises.Kettlebell, &i_Exercises.Barbell};
    for (int i = 0; i < 3; ++i) {
        const Station& station = k_Stations[i];
        // Each one is a side visit, paid for with a video: yellow, as every optional marker of the free run.
        Marker& marker =
            AddMarker(root, std::string(station.Name) + "Marker", station.Marker, 180, eMarkerLook::Yellow);
        AddWorldIcon(addHint(marker, station.Hint, Palette::k_Reward), station.Icon, {0, 0.42f, 0}, 0.42f);
        SceneObject& off = AddPath(root, std::string(station.Name) + "Off", {station.Marker, station.Off}, 200);
        gym.m_MiniGames.push_back({.MiniGame = *exercises[i], .MarkerData = {marker, nullptr}, .ExitPath = off});
    }
    gym.m_VictoryAnimationTime = 1.5f;
    return gym;
}

/// The morning's workout, for free and in a row, which ends the mission.
SceneObject& addWorkout(SceneObject& i_Room, const FreeRunStage& i_Stage, const Gym& i_Gym,
                        const GymExercises& i_Exercises) {
    SceneObject& root = i_Room.AddChild("Workout");
    auto& level = root.Add<MiniGameGym>();
    level.m_InitStart = false;
    level.m_CharacterPlayerGymTreadmill = dynamic_cast<CharacterPlayerGymTreadmill*>(&i_Stage.Player);
    level.m_PlayerMoveController = i_Stage.Mover;
    level.m_UniversalMainCameraController = i_Stage.Environment.m_UniversalMainCameraController;
    Marker& locker = addLockerMarker(root, eMarkerLook::Green);
    AddWorldIcon(addHint(locker, "GET CHANGED", Palette::k_Go), "👕", {0, 0.42f, 0}, 0.42f);
    level.m_Marker = locker;
    level.m_LockerData = {.Locker = i_Gym.Lockers, .DoorIndex = 1, .SkinName = Outfits::k_PlayerGym};
    level.m_Treadmill = i_Exercises.Treadmill;
    level.m_TreadmillVictoryTime = 1.2f;
    level.m_Kettlebell = i_Exercises.Kettlebell;
    level.m_KetterbellVictoryTime = 1.2f;
    level.m_GymBarbell = i_Exercises.Barbell;
    level.m_CamerasData.Vicotry = AddCameraPose(
        i_Room, "Victory", {.At = Gym::k_Bench + Vec3(-0.3f, 1, 0), .Pitch = 16, .Yaw = -20, .Distance = 5});
    level.m_DelayToCompleted = 1.5f;
    return root;
}

/// Makes a door's marker take a player who stops with his body over its ring. The camera looks along +z from above,
/// so his feet are then as much as 1.8 m short of the ring's middle; he is taken only once he stops.
void reachTowardCamera(Marker& io_Marker) {
    SceneObject& trigger = io_Marker.Trigger()->Object();
    trigger.SetPosition(io_Marker.Object().Position() + Vec3(0, 0, -0.8f));
    trigger.SetEulerAngles({});
    trigger.Get<BoxCollider>()->SetSize({1.4f, 2, 2.6f});
}

/// The hallway's marker before the gym's door: green on the way to the morning's workout, and yellow, as a side
/// visit, on any other mission.
SceneObject& addWayIn(const FreeRunStage& i_Stage, SceneObject& i_Room, eMarkerLook i_Look) {
    const FreeRunJail::Door& door = FreeRunJail::k_Gym;
    const bool isMission = i_Look == eMarkerLook::Green;
    SceneObject& root = i_Stage.Root.AddChild(isMission ? "IntoTheWorkout" : "IntoTheGym");
    Marker& in = AddMarker(root, "GymDoorMarker", door.InFront, door.Yaw, i_Look);
    reachTowardCamera(in);
    in.m_Target = AddPath(root, "Through", {door.InFront + Vec3(-0.6f, 0, 0)}, door.Yaw);
    addHint(in, "GYM", isMission ? Palette::k_Go : Palette::k_Reward);
    auto& into = root.AddChild("Doorway").Add<MarkerDoorway>();
    into.m_Marker = in;
    into.m_FarSide = AddPoint(i_Room, isMission ? "InsideForTheWorkout" : "Inside", k_Inside, 180);
    return root;
}

/// The doors between the hallway and the gym. The inner one opens only while he wears his own clothes, and says so
/// while it is shut.
void addDoors(const FreeRunStage& i_Stage, SceneObject& i_Room, GymFreeWalkController& i_Gym,
              TriggerGameObject& i_InGym) {

    Animator& shut = AddSwingDoor(i_Room, "Door", Gym::k_CellsDoor);
    shut.Graph().SetDefault("Open", 1);
    i_Gym.m_Door = shut;
    SceneObject& outRoot = i_Room.AddChild("WayOut");
    Marker& out = AddMarker(outRoot, "WayOutMarker", k_AtWayOut, 0, eMarkerLook::Exit);
    reachTowardCamera(out);
    out.m_Target =
        AddPath(outRoot, "ThroughTheDoor", {Gym::k_CellsDoor + Vec3(0, 0, -0.4f), Gym::k_CellsDoor + Vec3(0, 0, 0.2f)});
    addHint(out, "HALLWAY", Palette::k_Sky);
    auto& back = outRoot.AddChild("Doorway").Add<MarkerDoorway>();
    back.m_Marker = out;
    back.m_FarSide = AddPoint(i_Stage.Root, "OutOfTheGym", k_Hallway, 90);
    // A yellow arrow leads to it while he is in the room, and the door is open.
    SceneObject& pointer = outRoot.AddChild("InTheGymOnly");
    pointer.SetActive(false);
    i_InGym.OnTriggerUpdated.Subscribe(pointer,
                                       [&pointer](auto&, bool i_IsInside, auto&) { pointer.SetActive(i_IsInside); });
    i_Stage.Environment.m_ArrowsData.ExtraYellowArrows.emplace_back(
        AddPoint(pointer, "WayOutTarget", out.Object().LocalPosition() + Vec3(0, 0.5f, 0)));
    // That arrow is the only way on there: the one to the yard's gate would point through the gym's wall.
    const Ref<FreeRunV2Base> environment(i_Stage.Environment);
    i_InGym.OnTriggerUpdated.Subscribe(pointer, [environment](auto&, bool i_IsInside, auto&) {
        if (environment && environment->m_ArrowsData.Exit) environment->m_ArrowsData.Exit->SetActive(!i_IsInside);
    });
    SceneObject& sign = i_Room.AddChild("ShutSign", k_AtWayOut + Vec3(0, 2.1f, 0));
    AddWorldCaption(sign, "CHANGE BACK\nAT THE LOCKERS", {}, 0.26f, Palette::k_Danger);
    AddWorldIcon(sign, "🔒", {0, 0.55f, 0}, 0.42f);
    sign.Add<FaceCamera>();
    sign.SetActive(false);
    i_Gym.OnStateProgressionUpdated.Subscribe(outRoot, [&outRoot, &sign](auto&, auto i_Step) {
        using enum GymFreeWalkController::eStateProgression;
        if (i_Step == WaitPlayer || i_Step == WalkInGym) outRoot.SetActive(i_Step == WaitPlayer);
        sign.SetActive(i_Step == WalkInGym); // and out of the way of the machines' close views
    });
    // Nor is there a way out once the morning's workout has begun.
    MiniGameGym::OnStateProgressionUpdated.Subscribe(outRoot, [&outRoot](auto&, auto i_Step) {
        if (i_Step == MiniGameGym::eStateProgression::AnimationMarker) outRoot.SetActive(false);
    });
}

} // namespace

void AddFreeRunGym(const FreeRunStage& i_Stage) {
    SceneObject& room = i_Stage.Root.AddChild("GymRoom", k_At);
    const Gym gym = BuildGym(room);
    const GymExercises exercises = AddGymExercises(room, gym);
    DriveBelt(gym, exercises.Treadmill);
    AddGymActing(i_Stage.Player);
    addFans(room, gym);

    // The camera follows him round the room, as the hallway's zones do outside it.
    UniversalMainCameraController& zones = *i_Stage.Environment.m_UniversalMainCameraController;
    TriggerGameObject& inGym = AddTriggerBox(room, "InTheGym", {0, 0, 2.5f}, {12, 2.4f, 11});
    CameraAnimation& follow =
        AddCameraZone(zones, EnumName(FreeRunV2Base::eCameraName::Gym), Gym::k_Follow, inGym, true);

    GymFreeWalkController& open = addOpenGym(room, gym, exercises, follow);
    SceneObject& workout = addWorkout(room, i_Stage, gym, exercises);
    SceneObject& sideVisit = addWayIn(i_Stage, room, eMarkerLook::Yellow);
    SceneObject& toWorkout = addWayIn(i_Stage, room, eMarkerLook::Green);
    addDoors(i_Stage, room, open, inGym);

    // Back after the morning's workout: in the gym, still in its wear, with the door shut until he changes.
    auto& start = room.AddChild("BackInTheGym").Add<GymStartSequence>();
    start.m_Player = i_Stage.Player;
    start.m_GymFreeWalkController = open;
    start.Object().SetActive(false);
    i_Stage.Environment.m_PlayerPositions.push_back({.PlayerEnterPositionType = eEntry::JailGym,
                                                     .PlayerPosition = AddPoint(room, "EntryJailGym", k_Back, 160),
                                                     .IsDefaultCamera = false,
                                                     .CameraName = FreeRunV2Base::eCameraName::Gym,
                                                     .EnableGOs = {start.Object()}});

    // The arrow leads to the hallway's door, and drops it once he is through.
    SceneObject& target = i_Stage.AddGreenTarget("GymTarget", FreeRunJail::k_Gym.InFront + Vec3(0, 0.5f, 0));
    inGym.OnTriggerUpdated.Subscribe(workout, [&workout, &target](auto&, bool i_IsInside, auto&) {
        if (workout.IsActiveSelf()) target.SetActive(!i_IsInside);
    });
    i_Stage.AddMission({eKind::GymTreadmill}, {workout, target, toWorkout}, {open.Object(), sideVisit});
}

} // namespace Cellblock
