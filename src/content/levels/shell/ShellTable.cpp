/*
 * Builds the shell game's table as one tree of scene objects and fills in the references and
 * settings that ShellMiniGame works from. AddShellTable creates the root and the game component
 * first, then hangs the cups, bills, dealer, onlookers, marker and cameras below that root, so
 * their coordinates are in the table's own space and follow its place and yaw. The references it
 * returns are what AddShellMission needs to bind a green marker and a set of rounds to the same
 * game, so the table has to exist before its mission.
 */
#include "content/levels/shell/ShellTable.h"

#include "content/kit/Cameras.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Markers.h"
#include "content/kit/Outfits.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/TradeProps.h"
#include "content/levels/shell/ShellClips.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "minigame/characters/CharacterWithSkin.h"
#include "minigame/markers/GreenMiniGameController.h"
#include "minigame/markers/Marker.h"
#include "minigames/yard/shell/ShellCup.h"
#include "minigames/yard/shell/ShellDollarSequence.h"
#include "minigames/yard/shell/ShellGreenMarkerSetData.h"
#include "minigames/yard/shell/ShellMiniGame.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Sets the height of the cups, the bills and the cup camera. The card table prop is given just its
// width and depth, so a change here does not move its top.
constexpr float k_TableTop = 0.6f; ///< metres
constexpr Color k_Felt = Color::Hex(0x2f7a55);
constexpr float k_CupSpacing = 0.38f; ///< metres between neighbouring cups
constexpr Vec3 k_Seat{-0.42f, 0, -0.9f}; ///< where the player stands to play, facing +z, out of the camera's way
constexpr Vec3 k_Dealer{0, 0, 0.7f}; ///< on his crate, facing -z
constexpr Vec3 k_FreePlay{-1.5f, 0, -1.6f}; ///< the table's own marker

/// The cup lifts and tips back towards the dealer, clear of the ball in the player's view.
ClipPtr cupOpen() {
    // The row of cups is turned by 90 degrees, so a move to local x = -0.2 goes along the table's
    // +z, where the dealer sits. The keys move "Model" alone, and the ball beside it stays on the
    // table. The clip is built once and shared by the cups.
    static const ClipPtr s_Clip = AnimationClip(0.25f)
                                      .Position("Model", {{0, {}}, {0.25f, {-0.2f, 0.3f, 0}, eEase::OutBack}})
                                      .Rotation("Model", {{0, {}}, {0.25f, {0, 0, -40}, eEase::OutBack}});
    return s_Clip;
}

// Places the cup along the row so that index 1 is in the middle: indices 0, 1 and 2 give z =
// -0.38, 0 and 0.38.
ShellCup& addCup(SceneObject& i_Row, int i_Index, Color i_Color) {
    SceneObject& object = i_Row.AddChild("Cup" + std::to_string(i_Index), {0, 0, float(i_Index - 1) * k_CupSpacing});
    AddProp(object, "Model", [i_Color](Model i_Model) { Props::Cup(i_Model, i_Color); });
    SceneObject& ball = AddProp(object, "Ball", [](Model i_Model) { Props::ShellBall(i_Model); });
    ball.SetActive(false);
    // A little larger than the cup, so that a tap on its rim still takes it.
    object.Add<BoxCollider>(Vec3(0.28f, 0.28f, 0.28f), Vec3(0, 0.12f, 0));
    // "Closed" is an empty clip, there to give the graph a resting state, and has to be declared
    // under the name that Hold refers to. The parameter's name comes from the ShellCup enum, so
    // the graph and the cup cannot drift apart in spelling.
    AnimatorGraph graph;
    graph.Base().State("Closed", AnimationClip(0.1f));
    graph.Base().Hold(EnumName(ShellCup::eAnimatorParameters::Open), cupOpen(), "Closed", 0.15f);
    object.Add<Animator>().SetGraph(std::move(graph));
    auto& cup = object.Add<ShellCup>();
    cup.m_Ball = ball;
    cup.m_MoveOffsetXRange = {0.1f, 0.2f};
    // The two distances that a swap can cover with three cups: 0.38 m between neighbours and 0.76
    // m between the outer two. Spacing the cups differently carries through to here.
    cup.m_MoveOffsetXRangeDistance = {k_CupSpacing, 2 * k_CupSpacing};
    return cup;
}

// The builder leaves the bill inactive, so a bill stays unseen until something switches it on.
Template<> billTemplate() {
    return Template<>("Bill", [](SceneObject& i_Bill) {
        AddProp(i_Bill, "Model", [](Model i_Model) { Props::Bill(i_Model, 10); });
        i_Bill.SetActive(false);
    });
}

void addDollarSequence(SceneObject& i_Table, ShellMiniGame& io_Part) {
    auto& bills = i_Table.AddChild("Bills").Add<ShellDollarSequence>();
    bills.m_DollarPrefab = billTemplate();
    bills.m_DollarPlace = AddPoint(bills.Object(), "From", {0.25f, k_TableTop, -0.3f});
    bills.m_TableAnimation = {AddPoint(bills.Object(), "Table", {0, k_TableTop, -0.22f}), 0.45f, 0.25f};
    // "Bills" has no offset of its own, so these points are in the table's space. This one comes
    // to (-0.27, 0.95, -0.8), above and beside the seat, and moves along when k_Seat changes.
    bills.m_PlayerAnimation = {AddPoint(bills.Object(), "Player", k_Seat + Vec3(0.15f, 0.95f, 0.1f)), 0.5f, 0.35f};
    bills.m_EnemyAnimation = {AddPoint(bills.Object(), "Dealer", k_Dealer + Vec3(0.1f, 0.7f, 0)), 0.5f, 0.35f};
    io_Part.m_ShellDollarSequence = bills;
}

// The crate goes 0.3 m further back than the dealer, to z = 1. The yaw of 180 turns him towards
// -z, where the player stands.
CharacterController& addDealer(SceneObject& i_Table) {
    AddProp(
        i_Table, "Crate", [](Model i_Model) { Props::Crate(i_Model, 0.45f); }, k_Dealer + Vec3(0, 0, 0.3f));
    auto& dealer = AddPerson<CharacterWithSkin>(i_Table, "Dealer", Outfits::k_Prisoners[2], k_Dealer, 180);
    AddDealerActing(dealer);
    return dealer;
}

/// Three of the yard's men watching the game, who cheer a win and jeer a loss.
void addOnlookers(SceneObject& i_Table) {
    const struct {
        Vec3 At;
        float Yaw;
        int Outfit;
    } k_Onlookers[] = {{{2, 0, 0.3f}, -100, 0}, {{-1.9f, 0, 0.7f}, 105, 4}, {{1.4f, 0, 1.8f}, -150, 5}};
    // Outfit is an index into k_Prisoners and has to stay within it. The dealer wears number 2,
    // and these three wear 0, 4 and 5, so nobody at the table shares an outfit.
    for (const auto& onlooker : k_Onlookers)
        AddOnlookerActing(AddExtra(i_Table, Outfits::k_Prisoners[onlooker.Outfit], onlooker.At, onlooker.Yaw));
}

} // namespace

ShellTable AddShellTable(SceneObject& i_Parent, Vec3 i_At, float i_Yaw) {
    SceneObject& table = AddPoint(i_Parent, "ShellTable", i_At, i_Yaw);
    AddProp(table, "CardTable", [](Model i_Model) { Props::CardTable(i_Model, {1.35f, 0.7f}, k_Felt); });
    auto& part = table.Add<ShellMiniGame>();
    part.m_RVData = {.Title = "Play the cups?", .RVPlacement = GameConstants::eRVPlacement::YardPlayShell};
    part.m_DelayToCompletedV1 = 0.5f;
    part.m_DelayToFailV1 = 0.5f;

    // Local z of the row is the table's x, so that the cups stand at local x = 0 and swing towards the player.
    SceneObject& row = table.AddChild("Cups", {0, k_TableTop, 0.02f}, {0, 90, 0});
    // One colour for each cup, so the array and the loop's count of three have to change together.
    // m_Cups is filled from the table's -x side to its +x side.
    const Color colours[] = {k_Danger, k_Reward, k_Guard};
    for (int i = 0; i < 3; ++i) part.m_Cups.emplace_back(addCup(row, i, colours[i]));
    addDollarSequence(table, part);
    part.m_Sheller = addDealer(table);
    addOnlookers(table);

    Marker& marker = AddMarker(table, "FreePlayMarker", k_FreePlay, 0, eMarkerLook::Yellow, 0.55f);
    // The path runs from (-1.02, 0, -1.2) to the seat, so the player comes in from the side and
    // ends exactly at k_Seat.
    marker.m_Target = AddPath(table, "ToTheTable", {k_Seat + Vec3(-0.6f, 0, -0.3f), k_Seat}, 0);
    part.m_Marker = marker;
    // Covers x from -2.2 to 2.2 and z from -2.2 to 1.4, which takes in both the seat and the free
    // play marker at (-1.5, -1.6). Moving either one outwards may call for a larger box.
    part.m_ExitTrigger = AddTriggerBox(table, "TableZone", {0, 0, -0.4f}, {4.4f, 2, 3.6f});

    // The "ShellCups" pose aims at the very point where the row of cups stands. Those numbers are
    // written out twice, so a new place for the row has to be entered here as well.
    part.m_CamerasData = {
        .Start = AddCameraPose(table, "ShellStart",
                               {.At = {0, 0.9f, 0.3f}, .Pitch = 28, .Yaw = -28, .Distance = 4, .Time = 0.8f}),
        .MiniGame = AddCameraPose(
            table, "ShellCups",
            {.At = {0, k_TableTop, 0.02f}, .Pitch = 48, .Yaw = -25, .Distance = 2.7f, .Lift = 0.3f, .Time = 0.7f}),
    };
    part.m_HapticData.Bid.HapticType = eHaptic::LightImpact;
    part.m_HapticData.SortCup.HapticType = eHaptic::Selection;
    part.m_HapticData.SelectCup.HapticType = eHaptic::MediumImpact;
    part.m_HapticData.Victory.HapticType = eHaptic::Success;
    part.m_HapticData.Fail.HapticType = eHaptic::Failure;
    return {table, part, marker};
}

// Puts two components on one object: the controller, which knows the marker and the player, and
// the round data. Both have to point at the same ShellMiniGame. The marker hangs from i_Parent and
// not from the table, so turning the table does not carry it along.
GreenMiniGameController& AddShellMission(SceneObject& i_Parent, const ShellTable& i_Table, Vec3 i_Marker,
                                         Ref<PlayerMoveController> i_Player) {
    SceneObject& mission = i_Parent.AddChild("ShellMission");
    auto& controller = mission.Add<GreenMiniGameController>();
    controller.m_Day6MiniGamePartBase = i_Table.Part;
    controller.m_Marker = AddMarker(i_Parent, "ShellMissionMarker", i_Marker, 0, eMarkerLook::Green);
    controller.m_PlayerMoveController = std::move(i_Player);
    controller.m_DelayToCompleted = 0.5f;
    controller.m_DelayToFail = 0.5f;
    auto& rounds = mission.Add<ShellGreenMarkerSetData>();
    rounds.m_GreenMissionData.Bid = 10;
    // An odd number, so wins and losses cannot come out even when each round ends as one or the
    // other.
    rounds.m_GreenMissionData.RoundAmount = 3;
    rounds.m_ShellMiniGame = i_Table.Part;
    return controller;
}

} // namespace Cellblock
