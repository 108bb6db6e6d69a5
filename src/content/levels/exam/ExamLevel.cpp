#include "content/levels/exam/ExamLevel.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureRig.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/sets/Classroom.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/characters/AnimatorIK.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigames/chores/exam/Day04GoodMannersExam.h"
#include "minigames/chores/exam/Exam.h"
#include "minigames/chores/exam/ExamRoomCharacterSetter.h"

namespace Cellblock {
namespace {

using namespace FigurePoses;

constexpr float k_SightRange = 5.5f, k_SightDegrees = 26; // metres, degrees
constexpr float k_EyeHeight = 1.55f; ///< metres: the gaze sweeps at it, so that his head stays level
constexpr float k_HeadHeight = 1.62f; ///< metres from the floor to his head's anchor, roughly
constexpr float k_InsideBackWall = CellBlock::k_GuardRoom.Min.y + 0.3f; ///< metres along z

/// The view from the eye through a point, held at a place on the floor: a rig that follows the player from that place
/// keeps the eye where it is while he stands there, and only moves it with him.
Shot heldAt(Vec3 i_Eye, Vec3 i_Through, Vec3 i_At, float i_Time = 0.8f) {
    Shot shot = Shot::From(i_Eye, i_Through, i_Time);
    const Vec3 arm = Inverse(Euler(shot.Pitch, shot.Yaw, 0)) * (i_Eye - i_At);
    shot.At = i_At;
    shot.Distance = -arm.z;
    shot.Lift = arm.y;
    return shot;
}

/// Bent over the paper, pen in hand.
FigurePose writing() {
    return Seated()
        .Bend(14)
        .Head(22)
        .Hand(eHand::Left, {-0.2f, 0.79f, 0.3f})
        .Hand(eHand::Right, {0.12f, 0.8f, 0.34f})
        .Grip(eHand::Right, {0, 0, 40});
}

ClipPtr write() {
    static const ClipPtr s_Clip =
        FigureClip::Swaying(1.4f, writing(), writing().Hand(eHand::Right, {0.2f, 0.8f, 0.3f}));
    return s_Clip;
}

/// Leans towards the neighbour, eyes on his paper; `i_Side` is -1 for the left one.
ClipPtr peek(float i_Side) {
    const FigurePose leaning = writing().Bend(10, 22 * i_Side, -12 * i_Side).Head(14, 50 * i_Side).Gaze(i_Side, -0.6f);
    return FigureClip(0.6f, eClipWrap::Loop)
        .Key(0, leaning)
        .Key(0.3f, leaning.Head(16, 54 * i_Side).Face(Faces::k_Worried))
        .Key(0.6f, leaning);
}

/// Shrinks in his seat, caught in the act.
ClipPtr caught() {
    const FigurePose shrinking = Seated()
                                     .Bend(6, 0, 0)
                                     .Head(-6)
                                     .Hand(eHand::Left, {-0.22f, 0.78f, 0.22f})
                                     .Hand(eHand::Right, {0.22f, 0.78f, 0.22f});
    static const ClipPtr s_Clip = FigureClip::Swaying(0.9f, shrinking.Face(Faces::k_Worried),
                                                      shrinking.Crouch(0.03f).Face(Faces::k_Worried).Gaze(-0.5f));
    return s_Clip;
}

/// The player sits down on "Exam", and peeks on "Look" in the upper body's layer, which the exam fades in. Caught, he
/// shrinks, and the teacher shouts at him.
void addPlayerActing(CharacterController& io_Player) {
    AnimatorGraph& graph = io_Player.Animator().Graph();
    graph.Base().Hold("Exam", write(), k_FigureFree, 0.35f);
    graph.Base().Hold("Caught", caught(), "Exam", 0.1f);
    Exam::OnStateProgressionUpdated.Subscribe(io_Player, [&io_Player](Exam& i_Exam, Exam::eStateProgression i_Step) {
        const bool isCaught =
            i_Step == Exam::eStateProgression::Completed && i_Exam.m_Characters.CurrentCharacterData();
        io_Player.Animator().SetBool("Caught", isCaught);
        if (isCaught) i_Exam.StartTeacherAngryAnimation();
    });
    AnimatorLayer& exam = graph.AddLayer(0, FigureRig::k_UpperBody);
    exam.State("Caught", caught());
    exam.FromAny("Caught").When("Caught").Fade(0.1f);
    static const ClipPtr s_Left = peek(-1), s_Right = peek(1);
    exam.State("Write", write());
    exam.State("PeekLeft", s_Left);
    exam.State("PeekRight", s_Right);
    exam.Transition("Write", "PeekLeft").When("Look").When("LookToLeft").Fade(0.15f);
    exam.Transition("Write", "PeekRight").When("Look").Unless("LookToLeft").Fade(0.15f);
    for (const char* peeking : {"PeekLeft", "PeekRight"}) exam.Transition(peeking, "Write").Unless("Look").Fade(0.15f);
}

/// Someone who writes at a desk once the room is set.
CharacterWithSkin& addPupil(SceneObject& i_Root, std::string i_Name, int i_Row, int i_Column, int i_Outfit) {
    auto& pupil =
        AddPerson(i_Root, std::move(i_Name), Outfits::k_Prisoners[size_t(i_Outfit)], ClassroomSeat(i_Row, i_Column));
    pupil.Animator().Graph().Base().Hold("Exam", write(), k_FigureFree, 0.2f);
    return pupil;
}

/// The teacher shouts on "Angry"; the sight cone rides on his head with the floor fan that shows it.
CharacterWithSkin& addTeacher(SceneObject& i_Root, Exam::TeacherData& io_Data) {
    // Turned towards the first gaze point, so that her sight misses the player until her head turns his way.
    auto& teacher = AddPerson(i_Root, "Teacher", Outfits::k_Teacher, Classroom::k_Teacher, 235);
    teacher.Animator().Graph().Base().Hold("Angry", FigureClips::Shout(), k_FigureFree, 0.2f);
    io_Data.Controller = teacher;
    io_Data.AnimatorIK = teacher.Object().Add<AnimatorIK>();

    SceneObject& sight = teacher.Object().AddChild("Sight", {0, k_HeadHeight, 0});
    sight.SetLayer(Layers::k_IgnoreRays);
    // Walls cut it short, though the desks, lower than his eyes, do not.
    AddWalledSightCone(sight, k_SightRange, k_SightDegrees, Palette::k_Danger, k_HeadHeight)
        .Object()
        .SetLocalPosition({0, -k_HeadHeight, 0});
    std::vector<Vec3> hull{{0, -k_HeadHeight, 0}, {0, 0.2f, 0}};
    for (const float turn : {-0.5f, 0.f, 0.5f})
        for (const float y : {-k_HeadHeight, 0.2f})
            hull.push_back(Euler(0, k_SightDegrees * turn, 0) * Vec3(0, y, k_SightRange));
    sight.Add<MeshCollider>(std::move(hull)).SetTrigger();
    io_Data.TriggerGameObject = sight.Add<TriggerGameObject>();
    sight.SetActive(false);

    // Across the three desks of the back row, with a long pause at each end and a slow turn between, so that a
    // player who watches her head sees each pass coming and has time for one neighbour between two passes.
    SceneObject& gaze = i_Root.AddChild("Gaze");
    for (const float x : {-3.f, 3.f})
        io_Data.LookPositions.push_back({AddPoint(gaze, "GazePoint", {x, k_EyeHeight, Classroom::k_RowZ[1]}), 2.4f});
    io_Data.LookPositionTarget = AddPoint(gaze, "GazeTarget", {0, k_EyeHeight, Classroom::k_RowZ[1]});
    io_Data.Velocity = 1.5f;
    return teacher;
}

} // namespace

void BuildDay04GoodMannersExam(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day04GoodMannersExam>();
    const CellBlock block = BuildCellBlock(i_Root, false);
    BuildClassroom(i_Root);
    // Into the hallway, clear of the desks, and slanted so that it leads a player who comes up beside it into the
    // doorway: square to the wall it made a pocket that caught him.
    block.ExitDoor.SetLocalEuler({0, 145, 0});
    const auto player = AddPlayer(i_Root, CellBlock::k_InCell, 180);
    player.Object().Add<AnimatorWeightSetter>();
    addPlayerActing(player.Character);

    Exam& exam = i_Root.AddChild("Exam").Add<Exam>();
    const Vec3 seat = ClassroomSeat(1, 1);
    const Vec3 aisle{-1.15f, 0, Classroom::k_RowZ[1] - 0.7f};
    exam.m_PlayerPositionData = {.Patches = {AddPath(i_Root, "ToDesk", {aisle, seat + Vec3(-0.5f, 0, -0.45f)}, 60)},
                                 .Target = AddPoint(i_Root, "Seat", seat),
                                 .TimeToTarget = 0.45f,
                                 .DelayToTarget = 0.1f};
    // From over the player's back, inside the room: from the hallway, its end wall and floor filled the bottom of
    // the picture. It looks no steeper than the bottom of a tall screen's picture can take without looking back over
    // the wall behind him, into the hallway.
    exam.m_CamerasData.MiniGame =
        AddCameraPose(i_Root, "AtDesk", Shot::From({0, 5.2f, k_InsideBackWall}, {0, 0.5f, 28.4f}, 0.9f));
    exam.m_DelayToCompletedV1 = exam.m_DelayToFailV1 = 0.6f;

    const int outfits[] = {1, 3};
    for (int side = 0; side < 2; ++side) {
        CharacterWithSkin& neighbour =
            addPupil(i_Root, side ? "RightNeighbour" : "LeftNeighbour", 1, side * 2, outfits[side]);
        exam.m_Characters.Characters.push_back(
            {.Character = neighbour,
             .ProgressionPosition = AddPoint(neighbour.Object(), "Dial", {0, 1.55f, 0}),
             .IsLeft = side == 0,
             .IsWork = true});
    }
    auto& room = i_Root.AddChild("Pupils").Add<ExamRoomCharacterSetter>();
    for (const Exam::CharacterData& neighbour : exam.m_Characters.Characters)
        room.m_Prisoners.emplace_back(neighbour.Character);
    for (int column : {0, 2}) room.m_Prisoners.emplace_back(addPupil(i_Root, "Pupil", 0, column, column + 2));
    addTeacher(i_Root, exam.m_TeacherData);

    UniversalMainCameraController& zones = block.Zones;
    const Rect classroom = CellBlock::k_GuardRoom;
    // From inside the room too, steep enough to see him in the doorway: from the hallway its wall hid him there. A
    // retry follows him with it from where he stands by the desk, so it is held there: held at the room's far end, it
    // put the eye out in the hallway.
    AddCameraZone(zones, "Exam", heldAt({0, 8.6f, k_InsideBackWall}, {0, 0, 29.4f}, {0, 0, aisle.z}),
                  AddTriggerBox(i_Root, "ExamZone", {0, 0, (classroom.Min.y + classroom.Max.y) / 2},
                                {classroom.Max.x - classroom.Min.x, 2, classroom.Max.y - classroom.Min.y}));

    level.m_PlayerData = {.PlayerMoveController = player.Mover, .CharacterPlayerRun = player.Character};
    level.m_GoodMannersExamData = {.Exam = exam, .Marker = AddMarker(i_Root, "Marker", Classroom::k_Marker)};
    level.m_Camera = zones;
    level.m_CheckPointPosition01 = AddPoint(i_Root, "ByTheDesk", aisle, 60);
    level.m_DelayToFail = 1.2f;
    level.m_DelayToCompleted = 1.4f;
}

} // namespace Cellblock
