/*
 * Sets up the places in the cell where the player can do something: door, bed, toilet, stash,
 * smoking corner and arcade machine. Apart from the toilet, a place gets a spot through addSpot,
 * which makes a trigger on the floor, a prompt point and a glow on the thing it stands for, then
 * lists the spot in the Room. The same helpers fill the Room's data with points, timings and
 * camera poses for the sequences that start from these places.
 */
#include "content/levels/room/RoomSpots.h"

#include "content/arcade/ArcadeCabinet.h"
#include "content/kit/Effects.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/levels/room/PrizeModels.h"
#include "content/levels/room/RoomClips.h"
#include "content/sets/Cell.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "hub/arcade/ArcadeMachineRoot.h"
#include "hub/room/Room.h"
#include "minigame/world/OutlineAnimations.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eSpot = WelcomeRoomActiveObjects::eType;

constexpr float k_TopBunk = 1.85f; ///< metres
/// Metres. A spot with a ring counts just where his feet are on it, which is what a player reads from the floor, and
/// the ring is wide enough for a walk that stops when the finger lifts to end on it at the first go.
constexpr float k_RingRadius = 0.6f;

struct SpotPlan {
    eSpot Type;
    const char* Name;
    Vec3 At; ///< the middle of its patch of floor, or of its ring
    Vec2 Size; ///< metres, of a patch of floor before a thing that glows; none for a spot drawn as a ring
    Vec3 Prompt; ///< where its button hangs
};

/// Shows the way on: a sign over a spot that works, for as long as the player is free and not yet there.
class SpotSign final : public Component {
public:
    Ref<Room> m_Room;
    Ref<WelcomeRoomActiveObjects> m_Spot;
    Ref<SceneObject> m_Sign;

protected:
    void OnLateUpdate() override {
        // All three must hold: the spot works, its trigger is empty, and the room is idle. The
        // sign is a child object, so hiding it does not stop this component from showing it again.
        m_Sign->SetActive(m_Spot->IsWork && !m_Spot->IsHaveTrigger() &&
                          m_Room->StateProgression() == Room::eStateProgression::Idle);
    }
};

WelcomeRoomActiveObjects& addSpot(Room& io_Room, const SpotPlan& i_Plan, SceneObject& io_Glowing) {
    SceneObject& object = io_Room.Object().AddChild(i_Plan.Name, i_Plan.At);
    // A zero size means a ring. The trigger is narrower than the ring by the player's body radius,
    // because contact starts at the body's edge: with a body of 0.25 m, say, it would be 0.35, and
    // he touches it as his middle comes within 0.6. The box of the other case reaches from the
    // floor to 1 m.
    if (i_Plan.Size == Vec2(0))
        object.Add<CapsuleCollider>(k_RingRadius - k_PlayerBody, 2, Vec3(0, 1, 0)).SetTrigger();
    else
        object.Add<BoxCollider>(Vec3(i_Plan.Size.x, 1, i_Plan.Size.y), Vec3(0, 0.5f, 0)).SetTrigger();
    auto& glow = io_Glowing.Add<SimpleOutlineAnimationV2>();
    glow.m_Outline = io_Glowing.Add<Outline>();
    glow.m_Outline->m_Color = k_Reward;
    glow.m_Outline->SetWidth(14);
    glow.m_Time = 0.5f;

    auto& spot = object.Add<WelcomeRoomActiveObjects>();
    spot.m_Type = i_Plan.Type;
    // The plan gives positions in the room's space, and the child needs one relative to the spot.
    // For the door, {0, 0.2, -3.2} less {-0.1, 0, -2.35} gives {0.1, 0.2, -0.85}.
    spot.m_UIPosition = object.AddChild("Prompt", i_Plan.Prompt - i_Plan.At);
    spot.m_Animation = {glow};
    io_Room.m_WelcomeRoomActiveObjects.emplace_back(spot);
    return spot;
}

void addSign(Room& io_Room, WelcomeRoomActiveObjects& io_Spot) {
    auto& sign = io_Spot.Object().Add<SpotSign>();
    sign.m_Room = io_Room;
    sign.m_Spot = io_Spot;
    sign.m_Sign = io_Spot.Object().AddChild("Sign");
    AddMarkerRing(*sign.m_Sign, k_Go, k_RingRadius);
    AddGuideArrow(*sign.m_Sign, {0, 0.45f, 0}, k_Go, 0.55f);
}

void addDoor(Room& io_Room, const Cell& i_Cell) {
    addSign(io_Room,
            addSpot(io_Room, {eSpot::LevelDoor, "DoorSpot", {-0.1f, 0, -2.35f}, {}, {0, 0.2f, -3.2f}}, i_Cell.Door));
    io_Room.m_MiniGameSequenceData.PlayerPosition = AddPoint(io_Room.Object(), "Arrival", {-0.2f, 0, -1.2f}, 170);
}

/// He has the top bunk, and jumps down from it.
void addBed(Room& io_Room, const Cell& i_Cell) {
    // Its button hangs beside the ring, over the middle of the cell, where it is seen before the bunk it stands for.
    const Vec3 prompt = Cell::k_Bedside + Vec3(0.8f, 1.2f, -0.2f);
    auto& spot = addSpot(io_Room, {eSpot::Bed, "BedSpot", Cell::k_Bedside, {}, prompt}, i_Cell.Bunk);
    // Starts closed, which also keeps its sign hidden, since SpotSign looks at IsWork.
    spot.IsWork = false;
    addSign(io_Room, spot);

    SceneObject& root = io_Room.Object();
    const Vec3 landing = Cell::k_Bedside + Vec3(0.2f, 0, -0.3f);
    // The travel is cut to fit getOutOfBed. He turns from 0.75 to 1.05 s, leaves the bunk at 1.05,
    // takes 0.22 s to the point over the edge and 0.25 s down, and so lands at 1.52 with the clip.
    // Standing is the landing place again with a yaw of its own, so he turns on the spot.
    io_Room.m_RestInBedData = {.Position = AddPoint(root, "InBed", Cell::k_Bunk + Vec3(0, k_TopBunk, -0.15f), 180),
                               .StandPosition01 = AddPoint(root, "OverBedEdge", {-1.05f, k_TopBunk, 1.35f}),
                               .StandPosition02 = AddPoint(root, "Landing", landing),
                               .StandPosition03 = AddPoint(root, "Standing", landing, 125),
                               .TimeStand01 = BunkJump::k_Peak - BunkJump::k_TakeOff,
                               .TimeStand02 = BunkJump::k_Landing - BunkJump::k_Peak,
                               .TimeStand03 = 0.05f,
                               .DelayStand = BunkJump::k_TakeOff,
                               .TimeStandRotation = BunkJump::k_TakeOff - BunkJump::k_Turn,
                               .DelayStandRotation = BunkJump::k_Turn,
                               .MusclePropRest = {.m_MappingWeightDefault = 1,
                                                  .m_PinWeightDefault = 1,
                                                  .m_MuscleWeightDefault = 1,
                                                  .m_MuscleDamperDefault = 1,
                                                  .m_MuscleDatas = {}}};
}

void addToilet(Room& io_Room) {
    SceneObject& root = io_Room.Object();
    // He sits 0.42 m from the toilet's origin and stands at 0.85 m on the same side, so the hop
    // covers 0.43 m in 0.32 s.
    io_Room.m_SitOnToiletData = {.Position = AddPoint(root, "OnToilet", Cell::k_Toilet - Vec3(0.42f, 0, 0), -90),
                                 .StandPosition = AddPoint(root, "OffToilet", Cell::k_Toilet - Vec3(0.85f, 0, 0)),
                                 .TimeToStand = 0.32f};
}

/// The floor is not cut: the pit is painted on it, under the lid.
void modelPit(Model i_Pit) {
    // The layers lie 4 mm apart, so that they do not flicker where they overlap, and the higher
    // ones cover the lower.
    i_Pit.Patch({0, 0.004f, 0}, Vec2(1), k_SteelDark);
    i_Pit.Patch({0, 0.008f, 0}, Vec2(0.86f), Shade(k_Ink, 0.6f));
    i_Pit.Patch({0, 0.012f, 0.31f}, {0.86f, 0.24f}, Shade(k_WoodDark, 0.6f));
    for (const Vec2& at : {Vec2(-0.24f, -0.2f), Vec2(-0.1f, -0.28f), Vec2(-0.28f, -0.02f), Vec2(0.26f, 0.04f)})
        i_Pit.Cylinder({at.x, 0.02f, at.y}, 0.07f, 0.025f, k_Reward).Sides(10).Glow(0.6f);
    i_Pit.Box({0.16f, 0.02f, -0.2f}, {0.3f, 0.03f, 0.16f}, k_Leaf).Turn({0, 25, 0}).Glow(0.4f);
}

/// Hinged along its right edge.
void modelLid(Model i_Lid) {
    // No plank reaches past x = 0, so the origin is the hinge and a turn about z swings the lid
    // round its edge. Plank centres run from -0.3375 to 0.3375 in steps of 0.225, and the width of
    // 0.222 leaves a 3 mm gap.
    for (int i = 0; i < 4; ++i)
        i_Lid.Box({-0.45f, 0.045f, 0.225f * (float(i) - 1.5f)}, {0.9f, 0.06f, 0.222f}, Shade(k_Wood, i % 2 ? 1 : 0.9f));
    for (const float x : {-0.1f, -0.8f}) i_Lid.Box({x, 0.08f, 0}, {0.08f, 0.02f, 0.88f}, k_Steel).Round(0);
    i_Lid.Torus({-0.52f, 0.09f, 0.2f}, 0.09f, 0.024f, k_Reward).Sides(10);
}

void addStash(Room& io_Room) {
    SceneObject& root = io_Room.Object();
    SceneObject& hatch = AddProp(root, "Hatch", modelPit, Cell::k_Hatch);
    SceneObject& lid = AddProp(hatch, "Lid", modelLid, {0.45f, 0, 0});
    // Past upright: the far edge goes from {-0.9, 0} to about {0.34, 0.83}, up and over to the
    // other side of the hinge.
    const Vec3 open(0, 0, -112);
    AnimatorGraph graph;
    // The clips find the lid by its name, so Lid must match the child added above. Shut pins it at
    // zero; Open plays while the bool of that name holds.
    graph.Base().State("Shut", AnimationClip(0.3f).Rotation("Lid", {{0, Vec3(0)}}));
    graph.Base().Hold("Open", AnimationClip(0.45f).Rotation("Lid", {{0, Vec3(0)}, {0.45f, open, eEase::OutBack}}),
                      "Shut");
    auto& animator = hatch.Add<Animator>();
    animator.SetGraph(std::move(graph));

    auto& spot = addSpot(io_Room, {eSpot::Stash, "StashSpot", Cell::k_Hatch, {0.6f, 0.7f}, {1.35f, 0.2f, -2.5f}}, lid);
    io_Room.m_PrizePlaceData = {spot.Object(), animator,
                                AddPath(root, "ToStash", {Cell::k_Hatch + Vec3(0, 0, 0.8f)}, 180)};
    io_Room.m_CamerasData.PrizePlace =
        AddCameraPose(root, "PrizePlace",
                      Shot::From(Cell::k_Hatch + Vec3(-3.2f, 5.2f, -2.1f), Cell::k_Hatch + Vec3(-1.3f, 0, -0.7f)));
}

void modelAshtray(Model i_Corner) {
    Props::Crate(i_Corner, 0.5f);
    i_Corner.Lathe({0, 0.5f, 0}, {{0.14f, 0}, {0.18f, 0.07f}, {0.15f, 0.07f}, {0.13f, 0.03f}, {0, 0.03f}}, k_Chrome);
}

void addSmokingCorner(Room& io_Room) {
    SceneObject& root = io_Room.Object();
    const Vec3 crate(-0.5f, 0, 2.68f), place = Cell::k_SmokingCorner + Vec3(0.1f, 0, 0.1f);
    AddProp(root, "Ashtray", modelAshtray, crate, 8);

    // Ring and packet share one parent, which the Room gets in m_SmokeData, so both can be shown
    // or hidden at once. The spot is a separate object with its own IsWork.
    SceneObject& offer = root.AddChild("SmokeOffer", place);
    AddMarkerRing(offer, k_Reward, k_RingRadius);
    const Model model;
    ModelPrize(model.At({}, {0, 0, -12}, 1.3f), GameConstants::eItemType::Cigs);
    // Taking place from crate turns the crate's position into the offer's local space, so the
    // packet floats over the ashtray and not over the ring.
    SceneObject& packet = model.Build(offer, "Packet", crate - place + Vec3(0.1f, 0.68f, 0));
    packet.Add<Wobble>().m_Bob = {0, 0.05f, 0};

    addSpot(io_Room, {eSpot::Smoke, "SmokeSpot", place, {}, {0.45f, 0, 0.85f}}, packet).IsWork = false;
    io_Room.m_SmokeData = {offer, AddPoint(root, "SmokingPlace", place, 175),
                           AddPoint(root, "InAshtray", crate + Vec3(0.1f, 0.58f, 0), -120), 0.35f};
    io_Room.m_CamerasData.Smoke = AddCameraPose(
        root, "Smoke", {.At = place + Vec3(-0.2f, 1.2f, 0), .Pitch = 16, .Distance = 4.4f, .Lift = -0.45f});
}

void addArcade(Room& io_Room) {
    SceneObject& root = io_Room.Object();
    const ArcadeCabinet cabinet = AddArcadeCabinet(root, Cell::k_Cabinet);
    // The first is the middle of the patch of floor that triggers the prompt; the second is where
    // the path leads him.
    const Vec3 front = Cell::k_Cabinet - Vec3(0.1f, 0, 0.9f), stand = Cell::k_Cabinet + ArcadeCabinet::k_Stand;
    addSpot(io_Room, {eSpot::ArcadeMachine, "ArcadeSpot", front, {0.9f, 0.6f}, {1.45f, 2.0f, 1.9f}}, cabinet.Body);
    io_Room.m_ArcadeMachineData = {AddPath(root, "ToArcade", {stand}, ArcadeCabinet::k_StandYaw), cabinet.Machine};
    io_Room.m_CamerasData.ArcadeMachine =
        AddCameraPose(root, "ArcadeMachine", ArcadeCabinet::Approach(Cell::k_Cabinet));
}

} // namespace

void AddRoomSpots(Room& io_Room, const Cell& i_Cell) {
    addDoor(io_Room, i_Cell);
    addBed(io_Room, i_Cell);
    addToilet(io_Room);
    addStash(io_Room);
    addSmokingCorner(io_Room);
    addArcade(io_Room);
}

} // namespace Cellblock
