/*
 * Assembles the arrival level: scenery and guards, the jail with its two door sensors, the convoy,
 * the prisoners in their bus seats, the clipboard, the drive-in animation and the cameras. Each
 * prisoner is built as a child of the bus, but his route lies below the root and is worked out for
 * the parked bus, so it holds while the bus is still on its way. The list of prisoners is also the
 * order of the queue, with the player at its end. When the player has entered the jail, an event
 * handler sets the animator's lock-up flag and turns the prisoners round.
 */
#include "content/levels/busenterjail/BusEnterJailLevel.h"

#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Lighting.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/busenterjail/ArrivalLayout.h"
#include "content/levels/busenterjail/Clipboard.h"
#include "content/levels/busenterjail/Countryside.h"
#include "content/levels/busenterjail/DriveIn.h"
#include "content/levels/busenterjail/PrisonFront.h"
#include "content/levels/busenterjail/Vehicles.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/eTags.h"
#include "minigame/world/MoveByPath.h"
#include "minigames/yard/busenterjail/BusEnterJail.h"
#include "minigames/yard/busenterjail/BusEnterJailPrisoner.h"
#include "minigames/yard/busenterjail/JailDoorTriggers.h"
#include "minigames/yard/busenterjail/TabletPaper.h"

namespace Cellblock {
namespace {

using namespace ArrivalLayout;

// The lanes, the idles and the skins are laid out for this count, so a change here means a change
// in each of them.
constexpr int k_PrisonerCount = 4; // the player is the last
constexpr float k_Inside = 1.2f; ///< metres beyond the jail's door at which the walk ends
// The camera pose and the clipboard both use this eye and aim. Change them here and the board
// stays in its place in the picture.
constexpr Vec3 k_CheckEye = k_CheckStop + Vec3(0.25f, 2.9f, -6.3f), k_CheckAim = k_CheckStop + Vec3(0, -0.1f, 0);

/// Shows a prisoner's name while it is asked for. The player keeps his, so that he can be told from the others.
class NameTag final : public Component {
public:
    explicit NameTag(BusEnterJailPrisoner& i_Wearer) : m_Wearer(i_Wearer) {}

protected:
    void OnUpdate() override {
        using enum BusEnterJailPrisoner::eState;
        constexpr float k_PopTime = 0.2f; // seconds
        const BusEnterJailPrisoner::eState state = m_Wearer->State();
        // Judged by height: a seat is at the bus floor's height, while the ground is at 0.
        const bool isAboard = m_Wearer->Object().Position().y > 0.1f;
        const bool isShown = !isAboard && (m_Wearer->IsPlayer() || state == GoToCheckTablet || state == CheckTablet);
        // Moves a fraction of the full size each frame: with 0.05 s frames that is 0.25, so the
        // tag is full after four. A change of mind halfway goes on from the current size.
        m_Size = MoveTowards(m_Size, isShown ? 1 : 0, Time::Delta() / k_PopTime);
        Object().SetLocalScale(Vec3(m_Size));
    }

private:
    Ref<BusEnterJailPrisoner> m_Wearer;
    float m_Size = 0;
};

/// A point of the bus, once it is parked.
Vec3 onParkedBus(Vec3 i_Local) {
    // The quarter turn maps the bus's +z to the world's +x, and its +x to the world's -z. The
    // first seat, at x 0.5 and z 0.6, comes out at x -5.5 + 0.6 = -4.9 and z 16 - 0.5 = 15.5.
    return k_BusParked + Euler(0, 90, 0) * i_Local;
}

/// Each prisoner's own way of standing about.
ClipPtr idleOf(int i_Index) {
    // Built on the first call and shared afterwards. The order is that of the prisoners, so the
    // last, nervous one is the player's.
    static const std::array<ClipPtr, k_PrisonerCount> s_Idles = [] {
        const FigurePose tough = FigurePoses::ArmsFolded().Face(Faces::k_Angry);
        const FigurePose cheery = FigurePose().Face(Faces::k_Joyful).Head(0, 0, 8);
        const FigurePose sly = FigurePoses::HandsOnHips().Face(Faces::k_Sly);
        const FigurePose nervous = FigurePose().Hands({0.08f, 0.85f, 0.28f}).Face(Faces::k_Worried);
        // The base poses are const, so each call below gives a changed copy and leaves the base as
        // it was.
        return std::array<ClipPtr, k_PrisonerCount>{
            FigureClip::Holding(tough),
            FigureClip::Swaying(0.6f, cheery.Hand(eHand::Right, {0.42f, 1.5f, 0.18f}),
                                cheery.Crouch(0.03f).Hand(eHand::Right, {0.64f, 1.36f, 0.14f})),
            FigureClip::Swaying(2.4f, sly.Gaze(-0.8f).Head(0, -10), sly.Gaze(0.8f).Head(0, 10).Breathing(1)),
            FigureClip::Swaying(1.3f, nervous.Head(4, -16).Gaze(-0.6f), nervous.Crouch(0.03f).Head(4, 16).Gaze(0.6f))};
    }();
    return s_Idles[size_t(i_Index)];
}

/// Out of the bus, past the tablet and up a lane of the carpet. The others wait further up, and the player, who is
/// faster, catches them just inside the door.
void addRoute(BusEnterJailPrisoner& io_Prisoner, SceneObject& i_Root, int i_Index) {
    // Metres from the middle of the door, which is 4.6 wide, so the outer lanes at 1.5 leave 0.8
    // to its edge. The player, with index 3, walks at x 1.1 - 0.5 = 0.6.
    constexpr float k_Lanes[k_PrisonerCount] = {1.5f, 0.5f, -1.5f, -0.5f};
    const float x = k_JailDoor.x + k_Lanes[i_Index];
    // Read while he still sits in the bus, so that the local position is his seat.
    const Vec3 step = PrisonBus::k_Doorstep, seat = io_Prisoner.Object().LocalPosition();
    const Vec3 waiting(x, 0, io_Prisoner.IsPlayer() ? 14.6f : 17.6f);
    // From waiting point to end, the player has 31.6 - 14.6 = 17 m to go and the others 31.2 -
    // 17.6 = 13.6 m.
    const Vec3 end(x, 0, k_JailDoor.z + k_Inside + (io_Prisoner.IsPlayer() ? 0.4f : 0));
    // The second point keeps the seat's x but takes the doorstep's z, so he first walks along the
    // aisle and then turns to the door, instead of cutting through the seats.
    SceneObject& path = AddPath(i_Root, "Route",
                                {onParkedBus(seat),
                                 onParkedBus(WithX(step, seat.x)),
                                 onParkedBus(step),
                                 onParkedBus({step.x + 0.6f, 0, step.z}),
                                 k_CheckStop,
                                 {x - 1, 0, k_CheckStop.z},
                                 {x, 0, 13.4f},
                                 waiting,
                                 end});
    auto& mover = io_Prisoner.Object().Add<MoveByPath>();
    mover.m_Points = CharacterMoveController::PointsOf(path);
    mover.m_RotationLerpPower = 14;
    io_Prisoner.m_MoveByPath = mover;
    // Indices into the list above: 4 is k_CheckStop and 7 is the waiting point. A point put in
    // before them shifts both.
    io_Prisoner.m_CheckTablet = mover.m_Points[4];
    io_Prisoner.m_WaitAllPrisoner = mover.m_Points[7];
}

/// The prisoners ride along, at the windows.
BusEnterJailPrisoner& addPrisoner(SceneObject& i_Root, SceneObject& i_Bus, int i_Index) {
    const bool isPlayer = i_Index == k_PrisonerCount - 1;
    // Seats run from z 0.6 back to -3, 1.2 m apart, with the player in the rearmost.
    const Vec3 seat(0.5f, PrisonBus::k_FloorHeight, 0.6f - 1.2f * float(i_Index));
    // The others take a pair three apart: 0 and 3, 1 and 4, 2 and 5. The step of three equals the
    // number of prisoners besides the player; with more of them, pairs would overlap.
    std::vector<std::string> skins{Outfits::k_PlayerStreet};
    // No two prisoners draw from the same skins, so there are never twins.
    if (!isPlayer) skins = {Outfits::k_Prisoners[size_t(i_Index)], Outfits::k_Prisoners[size_t(i_Index) + 3]};

    auto& prisoner = AddPerson<BusEnterJailPrisoner>(i_Bus, "Prisoner", skins.front(), seat, 90);
    prisoner.m_IsPlayer = isPlayer;
    prisoner.m_OtherSkinNames = skins;
    prisoner.m_PlayerSkinsData.m_DefaultSkinName = Outfits::k_PlayerStreet;
    prisoner.m_DistanceToNeighbor = 0.8f;
    prisoner.Animator().Graph().Base().State("Idle", idleOf(i_Index));
    prisoner.Object().SetTag(eTags::BusEnterJailPrisoner);
    // Its centre is at half its height, so the capsule stands on his feet.
    prisoner.Object().Add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));

    WorldLabel& name = AddWorldCaption(prisoner.Object(), "Nobody", {0, 2.2f, 0}, 0.4f,
                                       isPlayer ? Palette::k_Reward : Palette::k_White);
    // Names are shown as plain text on one line, and a long one is cut at the label's width.
    name.m_Style.RichText = name.m_Style.Wrap = false;
    name.m_Style.SingleLine = true;
    name.m_Style.Overflow = eTextOverflow::CutEnd;
    RectTransform::Of(name.Object()).SetSize({2.4f, 0.6f});
    name.Object().Add<FaceCamera>();
    name.Object().Add<NameTag>(prisoner);
    prisoner.m_NamePrisoner = name;
    // Comes after m_IsPlayer is set, because the route depends on whether he is the player.
    addRoute(prisoner, i_Root, i_Index);
    return prisoner;
}

void addGuards(SceneObject& i_Root) {
    const FigurePose ushering = FigurePose().Hand(eHand::Left, {-0.34f, 0.72f, 0.05f}).Face(Faces::k_Sly);
    static const ClipPtr s_ThisWay = FigureClip::Swaying(1.1f, ushering.Hand(eHand::Right, {0.25f, 1, 0.42f}),
                                                         ushering.Bend(8, 14).Hand(eHand::Right, {0.72f, 1.1f, 0.12f}));
    AddExtra(i_Root, Outfits::k_Guard, k_CheckStop + Vec3(-1.45f, 0, 0.9f), 140)
        .Graph()
        .Base()
        .State("Idle", FigureClip::Holding(FigurePoses::HandsOnHips().Face(Faces::k_Focused)));
    // Stands level with the door's left edge at x -1.2, clear of the outermost lane at -0.4.
    AddExtra(i_Root, Outfits::k_GuardRookie, k_JailDoor + Vec3(-2.3f, 0, -1.2f), 165)
        .Graph()
        .Base()
        .State("Idle", s_ThisWay);
}

// Covers the door's width from the floor to 2 m, between two z values of the parent: -6.5 to 0
// gives a box 6.5 long centred on -3.25. Rays pass through it.
SceneObject& addSensor(SceneObject& i_Parent, std::string i_Name, float i_From, float i_To) {
    SceneObject& sensor = i_Parent.AddChild(std::move(i_Name), {0, 1, (i_From + i_To) / 2});
    sensor.SetLayer(Layers::k_IgnoreRays);
    sensor.Add<BoxCollider>(Vec3(k_JailDoorWidth, 2, i_To - i_From)).SetTrigger();
    return sensor;
}

/// The four turn round, and the bars come down.
void addFinale(Animator& io_Jail) {
    BusEnterJail::OnPlayerEnteredToJail.Subscribe(io_Jail, [&io_Jail](BusEnterJail& i_Level, BusEnterJailPrisoner&) {
        io_Jail.SetBool(k_LockUp, true);
        // At 179 rather than 180 there is one shorter way round from a heading of 0, so all turn
        // to the same side.
        for (const auto& prisoner : i_Level.m_Prisoners) Tweens::Rotate(prisoner->Object(), Vec3(0, 179, 0), 0.4f);
    });
}

void addCameras(BusEnterJail& io_Level) {
    SceneObject& root = io_Level.Object();
    io_Level.m_CameraParent = root.AddChild("CameraCarrier");
    // Start reuses the last shot of the drive-in, so the picture doesn't jump when the animation
    // hands over.
    io_Level.m_CamerasData = {
        .Start = AddCameraPose(root, "Start", DriveInLastShot()),
        .CheckPrisoners = AddCameraPose(root, "CheckPrisoners", Shot::From(k_CheckEye, k_CheckAim, 1.1f)),
        .WalkToDoor =
            AddCameraPose(root, "WalkToDoor", {.Pitch = 17, .Yaw = 3, .Distance = 9.5f, .Lift = 1.9f, .Time = 1}),
        .Completed = AddCameraPose(root, "Completed",
                                   Shot::From(k_JailDoor + Vec3(0, 2.2f, -8.8f), k_JailDoor + Vec3(0, 2.3f, 0), 1))};
}

} // namespace

void BuildBusEnterJail(SceneObject& i_Root) {
    auto& level = i_Root.Add<BusEnterJail>();
    level.m_ShadowStartData.m_Distance = 34;
    AddSky(i_Root, eTimeOfDay::Day);
    AddHorizon(i_Root);
    SceneObject& roadside = AddRoad(i_Root);
    SceneObject& outerWall = AddOuterWall(i_Root);
    AddForecourt(i_Root);
    addGuards(i_Root);

    Animator& jail = AddJail(i_Root);
    addSensor(jail.Object(), "DoorSensor", -6.5f, 0).Add<JailBuilding>().m_Animator = jail;
    // Reaches from 1.5 to 3.2 m. The player's walk ends at 1.6, inside it, while the others stop
    // at 1.2, short of it.
    addSensor(jail.Object(), "Threshold", k_Inside + 0.3f, k_Inside + 2).Add<EnterToJailTrigger>().m_BusEnterJail =
        level;
    addFinale(jail);

    const PrisonBus bus = AddPrisonBus(i_Root, "Bus");
    // The tail car must stay last, since back() picks it below for the objects disabled in stage
    // 2.
    level.m_Cars = {bus.Motor, AddPoliceCar(i_Root, "LeadCar"), AddPoliceCar(i_Root, "TailCar")};
    level.m_PlayerBusClose = bus.DoorShut;
    level.m_PlayerBusOpen = bus.DoorOpen;
    for (int i = 0; i < k_PrisonerCount; ++i) {
        BusEnterJailPrisoner& prisoner = addPrisoner(i_Root, bus.Motor.Object(), i);
        // Taken before this prisoner is appended, so back() is the one ahead of him. The first has
        // no neighbour.
        if (i > 0) prisoner.m_Neighbor = level.m_Prisoners.back();
        level.m_Prisoners.emplace_back(prisoner);
    }

    level.m_TabletPaper = AddClipboard(i_Root, {k_CheckEye, LookRotation(k_CheckAim - k_CheckEye)}, k_PrisonerCount);
    level.m_DisableGameObjectsInStage2 = {roadside, outerWall, level.m_Cars.back()->Object()};
    // Called once the cars and prisoners are in the level, which is all that it is given.
    level.m_RootAnimator = AddDriveIn(level);
    addCameras(level);
}

} // namespace Cellblock
