#include "content/levels/gotoclean/GotoCleanLevel.h"

#include "content/kit/Building.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureRig.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/WallProps.h"
#include "content/sets/Classroom.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigames/chores/gotoclean/Day04_01_GotoClean.h"
#include "minigames/chores/gotoclean/GuardGotoClean.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Places in the classroom, on the floor, where the camera sees them over the hallway's end wall.
constexpr Vec3 k_Start{1.6f, 0, 29.3f}; ///< by the teacher's desk, where he has handed in his paper
constexpr Vec3 k_Teacher{-3.1f, 0, 28.5f};
constexpr Vec3 k_GuardSpot{3.5f, 0, 26.8f}; ///< by the wall, facing the room, clear of the door
constexpr Vec3 k_AtGuard{2.85f, 0, 27.95f};
constexpr Vec3 k_ByBucket{2.85f, 0, 26.25f}; ///< facing -z, the bucket at his left hand
constexpr Vec3 k_Bucket = k_ByBucket + Vec3(0.12f, 0, -0.42f);
constexpr Vec3 k_AtSideDoor{2.85f, 0, Classroom::k_SideDoor.z};
constexpr Vec3 k_InCorridor{5.7f, 0, Classroom::k_SideDoor.z};

/// The guard points the way once on "Pointing", and his clip says when he is done.
GuardGotoClean& addGuard(SceneObject& i_Root, Day04_01_GotoClean::GuardData& io_Data) {
    const auto guard = AddWalker<GuardGotoClean>(i_Root, "Guard", Outfits::k_Guard, k_GuardSpot, -60);
    static const ClipPtr s_Point =
        FigureClips::PointAside(eHand::Left)
            .Event(FigureClips::k_PointAsideHeld, EnumName(GuardGotoClean::eAnimatorEvents::PoiningFinished));
    guard.Character.Animator().Graph().Base().State("PointOnce", s_Point);
    // Over his shoulder on the room's side: over the other one it ran into the wall beside the door.
    SpeechBubble bubble = AddSpeechBubble(guard.Object(), {-0.5f, 2.05f, 0}, "🪣 ➡ 🪟", {2, 0.75f});
    auto& emoji = bubble.Root.Add<SimpleShowHIdeObject>();
    emoji.m_Root = bubble.Root.AddChild("Look");
    for (SceneObject* part : bubble.Root.Children())
        if (part != emoji.m_Root.Get()) part->SetParent(emoji.m_Root.Get(), eKeep::LocalPose);
    guard.Character.m_Emoji = emoji;
    io_Data = {guard.Character, guard.Mover, AddPath(i_Root, "ToTheDoor", {{3.6f, 0, 28.3f}, {3.6f, 0, 29.75f}}, -130)};
    return guard.Character;
}

/// He lifts the bucket on "Take", and the fist closes on it at "TakeObject". His left arm's layer carries it.
void addCarrying(CharacterPlayerRun& io_Player) {
    AnimatorGraph& graph = io_Player.Animator().Graph();
    static const ClipPtr s_Lift = FigureClips::LiftWithLeftHand().Event(FigureClips::k_LiftGrasp, "TakeObject");
    graph.Base().OneShot(EnumName(Day04_01_GotoClean::eAnimatorParameters::Take), s_Lift);
    graph.AddLayer(0, FigureRig::k_LeftArm).State("Carry", FigureClips::CarryInLeftHand());
}

/// A stretch of the corridor seen through the side door, painted on the grounds beyond it.
void addCorridorGlimpse(SceneObject& i_Root) {
    const Model glimpse, floor = glimpse.At({0, 0.01f, 0}); // the floor over the grounds
    const float z = Classroom::k_SideDoor.z, east = CellBlock::k_GuardRoom.Max.x + 0.24f;
    Building::Floor(floor, {{east, z - 1.5f}, {east + 2.8f, z + 1.5f}}, Building::k_CorridorFloor);
    Building::Wall(glimpse, {east - 0.24f, z + 1.5f}, {east + 2.8f, z + 1.5f});
    Building::Wall(glimpse, {east + 2.8f, z + 1.5f}, {east + 2.8f, z - 1.5f});
    Props::Window(glimpse.At({east + 1.5f, 1.5f, z + 1.5f}), {1, 1.5f});
    Props::Radiator(glimpse.At({east + 1.5f, 0, z + 1.5f}), 1);
    glimpse.Build(i_Root, "CorridorGlimpse");
}

} // namespace

void BuildDay4GotoClean(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day04_01_GotoClean>();
    level.IsAutoNextStart = true;
    const CellBlock block = BuildCellBlock(i_Root, false);
    block.Inmates.SetActive(false); // out of sight
    const Classroom classroom = BuildClassroom(i_Root);
    addCorridorGlimpse(i_Root);
    static const ClipPtr s_Waiting = FigureClip::Holding(FigurePoses::ArmsFolded().Face(Faces::k_Sly));
    AddExtra(i_Root, Outfits::k_Teacher, k_Teacher, 95).Graph().Base().State("Idle", s_Waiting);

    const auto player = AddPlayer(i_Root, k_Start, 120);
    addCarrying(player.Character);
    level.m_PlayerData = {player.Mover, player.Character, player.Object().Add<AnimatorWeightSetter>()};
    addGuard(i_Root, level.m_GuardData);

    auto& bucket = AddProp(
                       i_Root, "Bucket", [](Model i_Model) { Props::Bucket(i_Model.At(-Props::k_BucketHandle)); },
                       k_Bucket + Props::k_BucketHandle)
                       .Add<NewParentAnimation>();
    level.m_Bucket = {bucket, AddPath(i_Root, "ToBucket", {k_ByBucket}, 180)};
    level.m_GuardMarker = AddMarker(i_Root, "GuardMarker", k_AtGuard, 120);
    Marker& exit = AddMarker(i_Root, "ExitMarker", k_AtSideDoor, 90);
    exit.m_Target = AddPoint(i_Root, "InCorridor", k_InCorridor, 90);
    level.m_ExitMarker = exit;
    level.m_Door = classroom.SideDoor;
    level.m_ExitTrigger =
        AddTriggerBox(i_Root, "ExitTrigger", {k_InCorridor.x - 0.8f, 0, k_InCorridor.z}, {0.4f, 2, 1.4f});

    UniversalMainCameraController& zones = block.Zones;
    // Steep enough to see the whole room over the hallway's end wall. The level follows it from the start, so it needs
    // no trigger, which would take the camera back from the guard.
    AddCameraZone(zones, "Exam", {.Pitch = 60, .Distance = 9, .Lift = 0.3f});
    level.m_UniversalMainCameraController = zones;
    level.m_CamerasData = {
        AddCameraPose(i_Root, "Dialogue",
                      {.At = (k_AtGuard + k_GuardSpot) / 2.f, .Pitch = 35, .Yaw = 60, .Distance = 6.5f, .Lift = 1.1f}),
        AddCameraPose(
            i_Root, "Exit",
            {.At = Classroom::k_SideDoor + Vec3(0, 1, 0), .Pitch = 24, .Yaw = 62, .Distance = 5.6f, .Time = 0.7f})};
    level.m_DelayToStartWalkToExit = 1.2f;
    level.m_DelayToCompleted = 1;
}

} // namespace Cellblock
