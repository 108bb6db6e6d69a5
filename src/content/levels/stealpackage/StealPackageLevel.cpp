/*
 * Builds the warehouse level: the room and the player, a claw machine over two belts, the cameras
 * and the props of the victory scene. The code makes objects and hands their components references
 * to one another; playing the level is left to those components. The machine, the conveyor, the
 * belts and the victory props hang under one object, ClawGame, which carries the mini-game. The
 * wiring leads from the console's lever and button through the machine's input to the carriage and
 * its claw, while one conveyor controller holds both belts and the package templates.
 */
#include "content/levels/stealpackage/StealPackageLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/Markers.h"
#include "content/kit/Model.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/WorldWidgets.h"
#include "content/sets/Warehouse.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/world/ButtonGO.h"
#include "minigame/world/SimpleRotatorV2.h"
#include "minigames/stealth/stealpackage/ConveyorController.h"
#include "minigames/stealth/stealpackage/ConveyorLine.h"
#include "minigames/stealth/stealpackage/ConveyorLineFinish.h"
#include "minigames/stealth/stealpackage/JoystickGO.h"
#include "minigames/stealth/stealpackage/StealPackage.h"
#include "minigames/stealth/stealpackage/StealPackageMiniGame.h"
#include "minigames/stealth/stealpackage/StealPackageObject.h"
#include "minigames/stealth/stealpackage/WarehouseGrabMachine.h"
#include "minigames/stealth/stealpackage/WarehouseGrabMachineGrabTube.h"
#include "minigames/stealth/stealpackage/WarehouseMachineInput.h"

namespace Cellblock {
namespace {

using namespace Palette;

// Both the drawn box and its collider use this side, so they keep the same size.
constexpr float k_PackageSide = 0.55f; // metres
constexpr Color k_Cardboard = Color::Hex(0xc69255), k_CardboardDark = Color::Hex(0x9c6d3a);
constexpr Color k_GreenBox = Color::Hex(0x4cc76a), k_GreenBoxDark = Color::Hex(0x2f9a4b);

// Both heights are measured from the carriage, so the claw's stroke is 2.05 - 0.9 = 1.15 m. They
// go with the rail's and the belts' heights: if either of those changes, these have to change too.
constexpr float k_ClawUp = -0.9f, k_ClawDown = -2.05f; ///< the claw's height under the carriage, metres
constexpr Vec3 k_CarryTo{0, -0.42f, 0}; ///< a carried package's place under the claw

// The view of the machine takes in the console, both belts and the claw's rails.
// The walk's view looks ahead of the player, to the north, where the room is, rather than over the low wall behind him.
constexpr Shot k_Walk{.At = {0, 0.5f, 2.6f}, .Pitch = 55, .Distance = 10};
constexpr Shot k_Machine{.At = {0, 1.4f, 1.6f}, .Pitch = 50, .Distance = 8.5f};
constexpr Shot k_Win{.At = Warehouse::k_Table + Vec3(0, 1.25f, 0), .Pitch = 16, .Distance = 3.6f, .Time = 1};

/// A box with its lid on, or open with its flaps out; its origin is the middle of its bottom.
void packageModel(Model i_Model, Color i_Color, Color i_Dark, bool i_IsOpen) {
    const float side = k_PackageSide, half = side / 2;
    i_Model.Box({0, half, 0}, Vec3(side), i_Color).Round(0.03f);
    if (!i_IsOpen) {
        i_Model.Box({0, side + 0.005f, 0}, {0.1f, 0.012f, side + 0.01f}, Color::Hex(0xe8d9a8));
        i_Model.Box({0, side * 0.62f, -half - 0.003f}, {0.24f, 0.14f, 0.01f}, k_Paper);
        return;
    }
    i_Model.Box({0, side - 0.01f, 0}, {side - 0.06f, 0.02f, side - 0.06f}, Color::Hex(0x4a3420));
    // The sign sets both the place and the tilt of a flap, so one pass makes a flap on the x side
    // and one on the z side, and the second pass mirrors them.
    for (const float sign : {-1.f, 1.f}) {
        i_Model.Box({sign * (half + 0.14f), side + 0.05f, 0}, {0.3f, 0.02f, side}, i_Dark).Turn({0, 0, sign * -30});
        i_Model.Box({0, side + 0.05f, sign * (half + 0.14f)}, {side, 0.02f, 0.3f}, i_Dark).Turn({sign * 30, 0, 0});
    }
}

Template<StealPackageObject> packageTemplate(std::string i_Name, bool i_IsGood) {
    // The flag is captured by value because the builder is kept in the template and runs after
    // this function has returned, when a reference to the parameter would dangle.
    return {std::move(i_Name), [i_IsGood](SceneObject& i_Package) {
                // Both looks are built into each package and the open one starts inactive, so
                // opening it can be a mere swap of which is active.
                auto& package = i_Package.Add<StealPackageObject>();
                package.m_IsGood = i_IsGood;
                const Color color = i_IsGood ? k_GreenBox : k_Cardboard;
                const Color dark = i_IsGood ? k_GreenBoxDark : k_CardboardDark;
                package.m_CloseRoot =
                    AddProp(i_Package, "Closed", [=](Model i_Model) { packageModel(i_Model, color, dark, false); });
                package.m_OpenRoot =
                    AddProp(i_Package, "Open", [=](Model i_Model) { packageModel(i_Model, color, dark, true); });
                package.m_OpenRoot->SetActive(false);
                // The collider belongs to the package, not to either look, so it stays the same
                // whichever is shown. It is raised by half a side, 0.275 m, because the package's
                // origin is its bottom.
                i_Package.Add<BoxCollider>(Vec3(k_PackageSide), Vec3(0, k_PackageSide / 2, 0));
            }};
}

ConveyorLine& addBelt(SceneObject& i_Root, ConveyorController& io_Controller, float i_Z, float i_Spacing) {
    const float top = Warehouse::k_BeltHeight, end = Warehouse::k_BeltEnd;
    // The belt's origin is on its top surface, midway between the ends, so a child at height 0
    // rests on the belt.
    SceneObject& belt = i_Root.AddChild("Belt", {0, top, i_Z});
    auto& line = belt.Add<ConveyorLine>();
    // A yaw of 90 turns forward from z to x, the way from Start to Finish. The moving root and
    // both ends share it, so that a package's heading agrees with its travel.
    line.m_RootMove = belt.AddChild("Moving", {}, {0, 90, 0});
    line.m_Start = belt.AddChild("Start", {-end, 0, 0}, {0, 90, 0});
    line.m_Finish = belt.AddChild("Finish", {end, 0, 0}, {0, 90, 0});
    // The spacing and the velocity together set the rhythm: 1.6 m at 0.7 m/s is a box about every
    // 2.3 s, and 1.3 m about every 1.9 s.
    line.m_DeltaSpawn = i_Spacing;
    line.m_Velocity = 0.7f;
    line.m_ConveyorController = io_Controller;
    // The trigger is 0.3 m long and centred 0.2 m past the end, so it begins 0.05 m beyond Finish.
    // A package reaches half its side ahead of its middle, so it touches the trigger with its
    // middle still 0.225 m short of Finish.
    SceneObject& finish = belt.AddChild("FinishTrigger", {end + 0.2f, 0.3f, 0});
    finish.SetLayer(Layers::k_IgnoreRays);
    finish.Add<BoxCollider>(Vec3(0.3f, 0.6f, Warehouse::k_BeltWidth)).SetTrigger();
    line.ConveyorLineFinish = finish.Add<ConveyorLineFinish>();
    // Line and controller refer to each other: the line was given the controller above, and this
    // enters it in the controller's list. The near belt is added first, so it has index 0.
    io_Controller.m_Lines.emplace_back(line);
    return line;
}

// Hands the two components that the mini-game needs back to the caller. They are references to
// components that the scene owns, so this must not outlive the machine's objects.
struct Machine {
    WarehouseMachineInput& Input;
    WarehouseGrabMachineGrabTube& Claw;
};

Machine addMachine(SceneObject& i_Root) {
    SceneObject& gantry = i_Root.AddChild("Gantry", Warehouse::k_Gantry);
    auto& carriage = gantry.Add<WarehouseGrabMachine>();
    // The component sits on the gantry, which stays put, and this child is what it moves. The claw
    // and the aim spot are children of the carriage, so they travel with it.
    carriage.m_RootMove = AddProp(gantry, "Carriage", [](Model i_Model) {
        const Model high = i_Model.Shadowless();
        high.Box({0, 0.35f, 0}, {0.35f, 0.2f, 2.9f}, k_Danger).Round(0.04f);
        high.Box({0, 0.05f, 0}, {0.7f, 0.5f, 0.7f}, k_Reward).Round(0.08f);
        high.Cylinder({0, -0.3f, 0}, 0.06f, 0.5f, k_Chrome);
    });
    // Where the claw would come down, shown on the belts so that the player can aim.
    SceneObject& spot = AddProp(*carriage.m_RootMove, "AimSpot",
                                [](Model i_Model) { i_Model.Disc({}, 0.36f, k_Reward, 0.27f).Glow(0.5f).NoShadow(); },
                                {0, Warehouse::k_BeltHeight + 0.012f - Warehouse::k_RailHeight, 0});
    // The spot hangs from the carriage up at the rail, which is why its height is the belt's less
    // the rail's. The extra 0.012 m keeps it just above the belt's surface, where it can be seen.
    spot.SetLayer(Layers::k_IgnoreRays);
    // Along the belts only as far as the machine's view goes, so that the ring never leaves the picture.
    carriage.m_MoveSidesData = {.MinX = -2.4f, .MaxX = 2.4f, .MinZ = -0.75f, .MaxZ = 0.75f};
    // It starts over the near belt, so that a first press of the button, before the lever is touched, takes a box.
    carriage.m_RootMove->SetLocalPosition({0, 0, Warehouse::k_BeltZ[0] - Warehouse::k_Gantry.z});
    carriage.m_Velocity = 2.6f;

    SceneObject& claw = AddProp(*carriage.m_RootMove, "Claw",
                                [](Model i_Model) {
                                    i_Model.Cylinder({0, 0.55f, 0}, 0.07f, 1.1f, k_Chrome);
                                    i_Model.Box({0, 0.14f, 0}, {0.6f, 0.22f, 0.6f}, k_Danger).Round(0.07f);
                                    i_Model.Ball({0, 0.27f, 0}, 0.12f, k_Reward);
                                    // The prongs stand at 45, 135, 225 and 315 degrees, under the
                                    // corners of the square head. Each is two rods that meet at a
                                    // knee, going out from 0.24 to 0.36 m and back in to 0.26 m.
                                    for (int prong = 0; prong < 4; ++prong) {
                                        const Model arm = i_Model.At({}, float(prong) * 90 + 45);
                                        arm.Rod({0, 0.05f, 0.24f}, {0, -0.2f, 0.36f}, 0.05f, k_Reward);
                                        arm.Rod({0, -0.2f, 0.36f}, {0, -0.4f, 0.26f}, 0.045f, k_Reward);
                                    }
                                },
                                {0, k_ClawUp, 0});
    // The grab volume reaches from the claw's origin to 0.6 m below it, past the prongs' tips at
    // 0.4 m. As part of the claw it goes down and up with it.
    claw.Add<BoxCollider>(Vec3(0.6f, 0.6f, 0.6f), Vec3(0, -0.3f, 0)).SetTrigger();
    claw.SetLayer(Layers::k_IgnoreRays);
    auto& tube = claw.Add<WarehouseGrabMachineGrabTube>();
    tube.m_Position = {0, k_ClawDown, 0};
    tube.m_Time = 0.3f;
    tube.m_GrabMovementVelocity = 2.5f;
    // The path's two points are only 0.02 m apart, so it is in effect a single place, k_CarryTo.
    // It is a child of the claw, so a carried package rises and travels with it.
    tube.m_GrabMovement = AddPath(claw, "Carry", {k_CarryTo, k_CarryTo + Vec3(0, 0.02f, 0)});
    ParticleSystem& air = AddPuff(claw, {0, -0.35f, 0}, k_White);
    tube.m_Particles = air;
    carriage.m_WarehouseGrabMachineGrabTube = tube;

    // The console: a lever to the left, a big button to the right.
    SceneObject& console = i_Root.AddChild("Console", Warehouse::k_Console + Vec3(0, Warehouse::k_ConsoleHeight, 0.2f));
    auto& input = console.Add<WarehouseMachineInput>();
    carriage.m_Input = input;

    SceneObject& leverBody = console.AddChild("Lever", {-0.42f, 0, 0});
    leverBody.Add<RigidBody>(1, true);
    auto& lever = leverBody.Add<JoystickGO>();
    // Only the stick is the lever's moving root. The base is a separate prop beside it, so it
    // stays flat while the stick leans.
    lever.m_Root = AddProp(leverBody, "Stick", [](Model i_Model) {
        i_Model.Rod({0, 0, 0}, {0, 0.38f, 0}, 0.035f, k_Chrome);
        i_Model.Ball({0, 0.42f, 0}, 0.13f, k_Danger);
    });
    AddProp(leverBody, "Base", [](Model i_Model) { i_Model.Cylinder({0, 0.02f, 0}, 0.17f, 0.05f, k_Ink); });
    // A generous grip, so that the lever is easy to take.
    leverBody.AddChild("Grip", {0, 0.35f, 0}).Add<SphereCollider>(0.32f);
    // The drag plane is level with the middle of the knob, 0.42 m up, so a drag is measured at the
    // height where the lever is held.
    lever.m_InputPlane = leverBody.AddChild("DragPlane", {0, 0.42f, 0});
    lever.m_RadiusPower = 0.6f;
    lever.m_AngleMax = 28;
    lever.m_DirLerpPower = 12;
    input.m_JoystickGO = lever;

    SceneObject& buttonObject = console.AddChild("GrabButton", {0.42f, 0, 0});
    // The collider is on the button's own object rather than on the cap, so the area to press does
    // not sink with the cap.
    buttonObject.Add<BoxCollider>(Vec3(0.5f, 0.3f, 0.5f), Vec3(0, 0.1f, 0));
    auto& button = buttonObject.Add<ButtonGO>();
    button.m_Root = AddProp(buttonObject, "Cap", [](Model i_Model) {
        i_Model.Cylinder({0, 0.06f, 0}, 0.19f, 0.12f, k_Go).Sides(24);
        i_Model.Cylinder({0, 0.125f, 0}, 0.15f, 0.02f, Color::Hex(0x8af59a)).Sides(24).Glow(0.3f);
    });
    AddProp(buttonObject, "Ring", [](Model i_Model) {
        i_Model.Cylinder({0, 0.015f, 0}, 0.24f, 0.03f, k_Ink).Sides(24);
    });
    // The cap's top is at 0.135 m and sinks by 0.06 m to 0.075 m, which still stands above the
    // ring's top at 0.03 m. A deeper press than about 0.1 m would bury it.
    button.m_ClickPosition = {0, -0.06f, 0};
    button.m_ClickTime = 0.08f;
    input.m_GrabButton = button;
    input.m_GrabHaptic.HapticType = eHaptic::MediumImpact;
    return {input, tube};
}

void addVictory(SceneObject& i_Root, StealPackageMiniGame& io_Part) {
    StealPackageMiniGame::VictorySequenceData& data = io_Part.m_VictorySequenceData;
    // This is the middle of the table's top, from which the package, the smoke and the card are
    // all placed.
    const Vec3 table = Warehouse::k_Table + Vec3(0, Warehouse::k_TableHeight, 0);
    data.DelayToActivateCamera = 0.4f;
    data.DelayToPlayerMove = 0.3f;
    // The point is 0.75 m from the table along both x and z, and a yaw of -150 looks towards lower
    // x and z, back at the table.
    data.PlayerPosition = AddPoint(i_Root, "AtTable", Warehouse::k_Table + Vec3(0.75f, 0, 0.75f), -150);
    data.DelayToStartAirEffect = 0.6f;
    ParticleSystem& air = AddSmoke(i_Root, table + Vec3(0, 1.45f, 0), k_White);
    // The smoke loops because the sequence holds it between a delay to start and a delay to stop;
    // a single burst would not fill whatever time those leave.
    air.m_Settings.Loops = true;
    data.AirEffect = air;
    data.DelayToShowPackage = 0.3f;
    data.PackagePosition = AddPoint(i_Root, "OnTable", table);
    data.PackageVelocity = 4;
    data.DelayToStopAirEffect = 0.6f;
    data.DelayToOpenPackage = 0.5f;
    data.HapticOpenPackage.HapticType = eHaptic::HeavyImpact;

    SceneObject& card = AddProp(
        i_Root, "ClubCard",
        [](Model i_Model) {
            i_Model.Box({}, {0.62f, 0.4f, 0.03f}, k_Reward).Round(0.04f);
            i_Model.Box({0, 0, -0.017f}, {0.56f, 0.34f, 0.005f}, Color::Hex(0xffe27a)).Round(0.03f);
            i_Model.Text("GANG CLUB", {0, 0.09f, -0.022f}, 0.07f, k_Ink);
            i_Model.Text("VIP", {0, -0.06f, -0.022f}, 0.13f, k_Danger);
        },
        table);
    // At a fifth of its size the card is about 0.12 m wide, small enough to start inside the
    // package, whose side is 0.55 m.
    card.SetLocalScale(Vec3(0.2f));
    card.SetActive(false);
    auto& spin = card.Add<SimpleRotatorV2>();
    spin.Speed = 140;
    spin.RotationVector = {0, 1, 0};
    // Card and spin both start switched off, and the sequence gets a reference to each. The
    // sparkles need no reference: they play when the card is enabled.
    spin.SetEnabled(false);
    AddSparkles(card, {}, k_Reward).m_Settings.PlaysOnEnable = true;
    data.ClubCard = card;
    // The card starts 0.3 m above the table, inside the open package standing there, and rises
    // 0.75 m. At 1.4 m/s that takes a little over half a second.
    data.ClubCardStartPosition = AddPoint(i_Root, "CardStart", table + Vec3(0, 0.3f, 0));
    data.ClubCardFinishPosition = AddPoint(i_Root, "CardFinish", table + Vec3(0, 1.05f, 0));
    data.VeloctiyCard = 1.4f;
    data.ClubCardRotator = spin;
    data.DelayFinish = 1.2f;
}

// A camera is made disabled, so building one does not by itself claim the view. The level and the
// mini-game get the references to choose between them.
VirtualCamera& addCamera(SceneObject& i_Parent, const char* i_Name, const Shot& i_Shot) {
    VirtualCamera& camera = AddVirtualCamera(i_Parent, i_Name, i_Shot);
    camera.SetEnabled(false);
    return camera;
}

} // namespace

// The order matters in places: the player has to exist before the walk camera can follow him, and
// the controller before the belts that are entered in it. The machine's parts are made first and
// then handed to the mini-game.
void BuildStealPackage(SceneObject& i_Root) {
    auto& level = i_Root.Add<StealPackage>();
    BuildWarehouse(i_Root);
    const auto player = AddPlayer<CharacterPlayerTest>(i_Root, Warehouse::k_Start, 30);
    level.m_PlayerMoveController = player.Mover;

    // No root of a load type: in the free run the level loads itself, with whatever type was launched last.
    SceneObject& machine = i_Root.AddChild("ClawGame");
    auto& part = machine.Add<StealPackageMiniGame>();
    level.m_StealPackageMiniGame = part;
    part.m_DelayToCompletedV1 = 0.5f;
    const Machine parts = addMachine(machine);
    part.m_Input = parts.Input;
    part.m_WarehouseGrabMachineGrabTube = parts.Claw;

    auto& conveyor = machine.Add<ConveyorController>();
    conveyor.m_StealPackageMiniGame = part;
    conveyor.m_Prefabs = {.GoodPackage = packageTemplate("GreenPackage", true),
                          .BadPackage = packageTemplate("Package", false)};
    // A quarter of the packages laid out at the start are green on average, and half of those that
    // come later, so waiting at the belts pays.
    conveyor.m_GoodPackageInitChance = ChanceValue(0.25f);
    conveyor.m_GoodPackageNewChance = ChanceValue(0.5f);
    // The belts' boxes are spaced apart unlike, so that their new boxes come at different times, and the far belt is
    // not always the second to be offered a green one.
    addBelt(machine, conveyor, Warehouse::k_BeltZ[0], 1.6f);
    addBelt(machine, conveyor, Warehouse::k_BeltZ[1], 1.3f);

    // The marker lies 0.6 m south of the spot at the console, and its target is that spot, so the
    // place that starts the game and the place to stand differ.
    level.m_MarkerMiniGame = AddMarker(i_Root, "ConsoleMarker", Warehouse::k_AtConsole + Vec3(0, 0, -0.6f), 0);
    level.m_MarkerMiniGame->m_Target = AddPoint(i_Root, "AtConsole", Warehouse::k_AtConsole, 0);

    SceneObject& cameras = i_Root.AddChild("Cameras");
    VirtualCamera& walk = addCamera(cameras, "Walk", k_Walk);
    walk.m_Follow = player.Object();
    // This has to be read now, while the camera still stands where its shot put it. Once it
    // follows the player, its position is no longer an offset from him.
    walk.m_FollowOffset = walk.Object().Position(); // its shot is told about the feet, at the origin
    walk.m_FollowDamping = 0.3f;
    level.m_Camera = walk;
    part.m_Cameras = {.MiniGame = addCamera(cameras, "MiniGame", k_Machine), .Win = addCamera(cameras, "Win", k_Win)};
    addVictory(machine, part);
    i_Root.Add<CameraEnableZero>();
}

} // namespace Cellblock
