/*
 * Builds the whole mail sorting level out of kit parts and leaves the play itself to the rules
 * components. The build function adds the level component, the room and the player, then fills in
 * the sorting part with its props, walk and camera, and last the guards and the way out. The room
 * has to come before the guards, who take their doors from it. The sorter's acting only listens:
 * it subscribes to class-wide events for steps and swipes and passes them on as animator flags and
 * triggers, matched to the clips by name.
 */
#include "content/levels/sortletters/SortLettersLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/levels/sortletters/MailProps.h"
#include "content/sets/MailRoom.h"
#include "minigame/markers/MiniGameYellowCompletedController.h"
#include "minigames/chores/sortletters/Day05SortLetters.h"
#include "minigames/chores/sortletters/LetterSpawner.h"
#include "minigames/chores/sortletters/Shredder.h"
#include "minigames/chores/sortletters/SortLetterTable.h"
#include "minigames/chores/sortletters/SortLetters.h"
#include "minigames/stealth/hackpc/HackFailAnimation.h"
#include "ui/input/ButtonJoystickSwipe.h"

namespace Cellblock {
namespace {

using enum eHand;
using ePart = SortLetters::eStateProgression;

// The marker stands by the desk's west end, and the walk goes round it to the sorter's place.
constexpr Vec3 k_Marker{-1.85f, 0, -0.3f}, k_RoundTheDesk{-1.85f, 0, 1.3f};

/// The sorter flicks a letter off the pile, with the hand on the side it goes to. He faces the camera, so that his
/// left hand sends a letter to the right of the screen.
ClipPtr flick(eHand i_Hand) {
    // One motion serves both hands by flipping x and the twist: the right hand sweeps to x 0.55
    // with a twist of -12, the left to x -0.55 with a twist of 12.
    const float side = i_Hand == Right ? 1.f : -1.f;
    const FigurePose over = FigurePose().Bend(7).Head(14).Face(Faces::k_Focused);
    const FigurePose reach = over.Hand(i_Hand, {0.05f * side, 1.02f, 0.5f});
    const FigurePose sweep = over.Bend(12, -12 * side).Hand(i_Hand, {0.55f * side, 1.1f, 0.45f});
    // The last key falls on the clip's full length and returns to the same bent, focused pose that
    // "Sorting" holds, so the flick ends without a jump. Change one of the two poses and the other
    // must follow.
    return FigureClip(0.34f).Key(0.08f, reach).Key(0.2f, sweep, eEase::OutBack).Key(0.34f, over);
}

/// Bent over the desk, and dismayed when the guards burst in.
void addSorterActing(CharacterController& io_Player) {
    AnimatorLayer& base = io_Player.Animator().Graph().Base();
    // The clips are static, so they are made on the first call and shared by every later build of
    // the level.
    static const ClipPtr s_Sorting = FigureClip::Holding(FigurePose().Bend(7).Head(14).Face(Faces::k_Focused));
    static const ClipPtr s_FlickRight = flick(Right), s_FlickLeft = flick(Left);
    // Hands to his cheeks: caught.
    const FigurePose caught =
        FigurePose().Hand(Right, {0.13f, 1.5f, 0.14f}).Hand(Left, {-0.13f, 1.5f, 0.14f}).Bend(-4).Face(Faces::k_Scared);
    static const ClipPtr s_Caught = FigureClip::Swaying(0.5f, caught, caught.Head(0, 12).Crouch(0.03f));
    base.Hold("Sorting", s_Sorting, k_FigureFree, 0.25f);
    base.OneShot("FlickRight", s_FlickRight);
    base.OneShot("FlickLeft", s_FlickLeft);
    base.Hold("Caught", s_Caught, k_FigureFree, 0.15f);
    // The event belongs to the class, so the part that raised it arrives as an argument. Each step
    // sets all three flags, which clears whatever an earlier step left on.
    SortLetters::OnStateProgressionUpdated.Subscribe(io_Player, [&io_Player](SortLetters& i_Part, ePart i_Step) {
        Animator& animator = io_Player.Animator();
        animator.SetBool("Sorting", i_Step == ePart::Tutorial || i_Step == ePart::MiniGame);
        // Completed covers both outcomes, and letters still in the part's list tell them apart:
        // with 3 left, Caught goes on and Victory off; with none left, the reverse.
        const bool isLost = i_Step == ePart::Completed && !i_Part.m_Letters.empty();
        animator.SetBool("Caught", isLost);
        animator.SetBool("Victory", i_Step == ePart::Completed && !isLost);
    });
    // Only the sign of x picks the hand, so a swipe with an x of exactly 0 takes the right one.
    ButtonJoystickSwipe::OnSwipe.Subscribe(io_Player, [&io_Player](Vec2 i_Direction) {
        io_Player.Animator().SetTrigger(i_Direction.x > 0 ? "FlickLeft" : "FlickRight");
    });
}

/// A guard who waits in the corridor, and runs in and glares on the alarm.
HackFailAnimation::GuardData addGuard(SceneObject& i_Root, std::string i_Name, std::string_view i_Outfit, Vec3 i_At,
                                      float i_Yaw, const std::vector<Vec3>& i_Path, float i_EndYaw) {
    const auto guard = AddWalker(i_Root, i_Name, i_Outfit, i_At, i_Yaw);
    guard.Mover.m_Velocity = 3.6f;
    // Static, so that both guards share the clip made for the first.
    static const ClipPtr s_Glare =
        FigureClip::Swaying(0.6f, FigurePoses::HandsOnHips().Bend(6).Face(Faces::k_Angry),
                            FigurePoses::HandsOnHips().Bend(8).Head(-4, 0, 6).Face(Faces::k_Shouting));
    guard.Character.Animator().Graph().Base().Hold("Angry", s_Glare, k_FigureFree, 0.2f);
    // The path's name is derived from the guard's, WestGuard giving WestGuardPath, so two guards
    // need different names to keep their paths apart.
    return {.CharacterController = guard.Character,
            .CharacterMoveController = guard.Mover,
            .Path = AddPath(i_Root, i_Name + "Path", i_Path, i_EndYaw)};
}

HackFailAnimation& addGuards(SceneObject& i_Root, const MailRoom& i_Room) {
    auto& scene = i_Root.AddChild("GuardsBurstIn").Add<HackFailAnimation>();
    constexpr float k_Z = MailRoom::k_DoorZ;
    // Each guard starts 2.2 m outside the floor's edge and heads first for a point 0.6 m inside it
    // at the same z, the door's. He thus runs 2.8 m straight through the doorway before he turns
    // towards the desk.
    scene.m_GuardDatas = {
        addGuard(i_Root, "WestGuard", Outfits::k_Guard, {MailRoom::k_Floor.Min.x - 2.2f, 0, k_Z}, 90,
                 {{MailRoom::k_Floor.Min.x + 0.6f, 0, k_Z}, {-2.4f, 0, 1.2f}, {-1.2f, 0, 1.62f}}, 100),
        addGuard(i_Root, "EastGuard", Outfits::k_GuardSergeant, {MailRoom::k_Floor.Max.x + 2.2f, 0, k_Z}, -90,
                 {{MailRoom::k_Floor.Max.x - 0.6f, 0, k_Z}, {2.6f, 0, 1.4f}, {1.6f, 0, 1.65f}}, -100)};
    // West before east, in the same order as the guards above.
    scene.m_Doors = {i_Room.WestDoor, i_Room.EastDoor};
    return scene;
}

} // namespace

void BuildDay5SortLetters(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day05SortLetters>();
    const MailRoom room = BuildMailRoom(i_Root);
    const auto player = AddPlayer(i_Root, MailRoom::k_Entrance);
    addSorterActing(player.Character);

    SortLetters& part = i_Root.AddChild("SortLetters").Add<SortLetters>();
    // The walk begins at the marker's own position, so the two must move together. The middle
    // point takes him round the desk's end instead of through it.
    part.m_PlayerPosition = AddPath(i_Root, "RoundTheDesk", {k_Marker, k_RoundTheDesk, MailRoom::k_Sorter}, 180);
    part.m_LetterSpawner = AddLetterFeeder(i_Root);
    part.m_SortLetterTable = AddOutTray(i_Root);
    part.m_Shredder = AddShredder(i_Root);
    part.m_SpawnData = {.LetterPrefab = LetterTemplate(), .SpawnCount = 14, .SimpleRange = {1, 3}, .RedRange = {1, 2}};
    // The height is taken from the desk top, so that the view follows if the desk is made taller
    // or lower.
    part.m_CamerasData.MiniGame = AddCameraPose(
        i_Root, "Sorting",
        {.At = {0.33f, MailRoom::k_DeskTop + 0.2f, 0.7f}, .Pitch = 56, .Distance = 4.8f, .Lift = -0.75f, .Time = 0.9f});
    part.m_HapticData.Error = {.HapticType = eHaptic::MediumImpact, .Priority = 6};
    part.m_DelayToCompletedV1 = 0.9f;
    part.m_DelayToFailV1 = 0.3f;
    part.m_RVData = {.Title = "Sort the mail", .RVPlacement = GameConstants::eRVPlacement::JailSortMail};

    Marker& desk = AddMarker(i_Root, "Marker", k_Marker);
    AddArrowsToMarker(desk, MailRoom::k_Entrance);
    level.m_PlayerData = {.PlayerMoveController = player.Mover, .CharacterPlayerRun = player.Character};
    level.m_SortLetterData = {.SortLetters = part, .Marker = desk};
    // Unlike the other shots this one names no point to look at. Default and Yellow share it, so
    // the framing is the same in both.
    const Shot follow{.Pitch = 46, .Distance = 8.5f, .Lift = 1};
    level.m_CamerasData = {
        .Default = AddCameraPose(i_Root, "Default", follow),
        .Yellow = AddCameraPose(i_Root, "Yellow", follow),
        .Fail = AddCameraPose(i_Root, "Caught",
                              {.At = {0, 0, -0.9f}, .Pitch = 40, .Distance = 7.4f, .Lift = 1.7f, .Time = 1}),
    };
    level.m_ShadowStartData.m_Distance = 14; // the room as the walk's view sees it, and no further
    level.m_DelayToCompleted = 1.2f;
    level.m_DelayToFail = 2.6f;
    level.m_FailGO = addGuards(i_Root, room);
    auto& yellow = i_Root.AddChild("MarkerEnd").Add<MiniGameYellowCompletedController>();
    // The way in, walked backwards: it leaves out the sorter's place, where he already stands, and
    // goes on past the marker to the entrance.
    yellow.m_ExitPath = AddPath(i_Root, "WayOut", {k_RoundTheDesk, k_Marker, MailRoom::k_Entrance}, 180);
    yellow.m_PlayerPosition = FreeRunV2::ePlayerEnterPosition::JailSortMail;
    level.m_MiniGameYellowCompletedController = yellow;
}

} // namespace Cellblock
