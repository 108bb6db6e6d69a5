/*
 * Assembles working doors from a modelled leaf, something that moves it and something that senses
 * who comes. Swing doors and locker doors share one animator graph, which turns a child that must
 * be called "Leaf"; the automatic door is a swing door with a sensor added. The sliding door has
 * no animator: its component gets the leaf, a rail and a trigger. A locker row joins fixed
 * cabinets to separately hinged doors and sets the timing of a change of clothes.
 */
#include "content/kit/Doors.h"

#include "content/kit/Building.h"
#include "content/kit/Effects.h"
#include "content/kit/Outfits.h"
#include "content/kit/Places.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "minigame/world/LockerDoor.h"

namespace Cellblock {
namespace {

using namespace Palette;

constexpr float k_SensorHeight = 2; ///< metres
constexpr float k_LockerWidth = 0.7f; ///< metres

/// The leaf is a kinematic body, which keeps it out of the navigation mesh. A door that opens by itself is not drawn
/// locked.
SceneObject& addLeaf(SceneObject& i_Door, DoorStyle i_Style, bool i_IsLocked = true) {
    Model model;
    if (i_Style.Look == eDoorLook::Barred)
        Building::BarredDoor(model, i_Style.Width, 2.3f, i_IsLocked);
    else
        Building::SteelDoor(model, i_Style.Width);
    // The leaf's origin is its hinge, so half a width to the left centres it: 1.4 m runs from -0.7
    // to 0.7.
    SceneObject& leaf = model.Build(i_Door, "Leaf", {-i_Style.Width / 2, 0, 0});
    leaf.Add<RigidBody>().SetKinematic(true);
    return leaf;
}

/// Turns the child "Leaf" on its hinge. The cross-fade is the swing, so it can turn back from any angle.
Animator& addHinge(SceneObject& i_Door, float i_OpenYaw, float i_Seconds) {
    const ClipPtr shut = AnimationClip(1).Rotation("Leaf", {{0, {}}});
    // The leaf overshoots by 6% and then settles. For -95 degrees in 0.35 s it reaches -100.7 as
    // the fade ends, and rests at -95 by 0.7 s.
    const ClipPtr open =
        AnimationClip(2 * i_Seconds)
            .Rotation("Leaf", {{i_Seconds, {0, i_OpenYaw * 1.06f, 0}}, {2 * i_Seconds, {0, i_OpenYaw, 0}}});
    Animator& animator = i_Door.Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Shut", shut);
    base.State("Open", open);
    // No transition leaves this state, which is what makes the trigger open the door for good.
    base.State("Unlocked", open);
    base.Transition("Shut", "Open").When(UniversalDoor::k_IsOpen).Fade(i_Seconds);
    base.Transition("Shut", "Open").When(LockerDoor::k_Open).Fade(i_Seconds);
    // Either bool opens the door, through two separate transitions, but both must be clear before
    // it shuts.
    base.Transition("Open", "Shut").Unless(UniversalDoor::k_IsOpen).Unless(LockerDoor::k_Open).Fade(i_Seconds);
    base.Transition("Shut", "Unlocked").On(LockerDoor::k_Open).Fade(i_Seconds);
    return animator;
}

/// One open-fronted cabinet, with a shelf and a shirt on its hook.
void modelCabinet(Model i_Model, Color i_Shirt) {
    const Color body = Shade(k_Guard, 0.72f);
    i_Model.Box({0, 1, 0.22f}, {k_LockerWidth, 1.9f, 0.06f}, k_GuardDark).Round(0);
    for (const float side : {-1.f, 1.f})
        i_Model.Box({side * (k_LockerWidth / 2 - 0.02f), 1, 0}, {0.04f, 1.8f, 0.5f}, body).Round(0);
    // These boards fill 0 to 0.14 m and 1.86 to 2 m. The sides run from 0.1 to 1.9 m, so their
    // ends are buried in the boards.
    for (const float y : {0.07f, 1.93f}) i_Model.Box({0, y, 0}, {k_LockerWidth, 0.14f, 0.52f}, body).Round(0.015f);
    i_Model.Box({0, 1.5f, 0.02f}, {k_LockerWidth - 0.08f, 0.04f, 0.38f}, body).Round(0);
    i_Model.Box({0, 1.58f, 0}, {0.36f, 0.12f, 0.28f}, k_Paper);
    i_Model.Box({0, 1.05f, 0.05f}, {0.32f, 0.55f, 0.08f}, i_Shirt);
    i_Model.Box({0, 1.25f, 0.05f}, {0.54f, 0.18f, 0.07f}, i_Shirt);
    for (const float x : {-0.1f, 0.1f}) i_Model.Egg({x, 0.2f, -0.02f}, {0.15f, 0.13f, 0.3f}, k_White);
    i_Model.Block({0, 1, 0}, {k_LockerWidth, 2, 0.5f});
}

LockerDoor& addLockerDoor(SceneObject& i_Locker, float i_X) {
    constexpr float k_Width = k_LockerWidth - 0.06f;
    SceneObject& object = i_Locker.AddChild("LockerDoor", {i_X, 0, 0});
    Model leaf;
    // Shifts the drawing so that x = 0 is the middle of the leaf and z = 0 its front surface. The
    // slots and the label, at -0.003, then lie 3 mm proud and don't flicker against it.
    const Model face = leaf.At({k_Width / 2, 0, -0.025f});
    face.Box({0, 1, 0.025f}, {k_Width, 1.7f, 0.05f}, k_Guard);
    for (const float y : {1.52f, 1.6f, 1.68f}) face.Panel({0, y, -0.003f}, {0.34f, 0.035f}, Shade(k_Guard, 0.55f));
    face.Panel({0, 1.32f, -0.003f}, {0.2f, 0.11f}, k_Paper);
    face.Box({0.22f, 0.95f, -0.01f}, {0.045f, 0.2f, 0.05f}, k_Chrome);
    leaf.Build(object, "Leaf", {-k_Width / 2, 0, -0.28f});

    auto& door = object.Add<LockerDoor>();
    // A positive yaw swings the leaf out to -z, opposite to the swing doors. At its furthest the
    // 0.64 m leaf reaches z = -0.92, short of the changing point at -1.2.
    door.m_Animator = addHinge(object, 115, 0.25f);
    door.m_ChangeClothPosition = AddPoint(object, "ChangePosition", {0, 0, -1.2f});
    door.m_ChangeClothEffect = AddPuff(*door.m_ChangeClothPosition, {0, 0.9f, 0});
    return door;
}

} // namespace

Animator& AddSwingDoor(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw, DoorStyle i_Style) {
    SceneObject& door = AddPoint(i_Parent, std::move(i_Name), i_Position, i_Yaw);
    addLeaf(door, i_Style);
    return addHinge(door, -95, 0.35f);
}

UniversalDoor& AddAutomaticDoor(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw,
                                DoorStyle i_Style) {
    Animator& hinge = AddSwingDoor(i_Parent, std::move(i_Name), i_Position, i_Yaw, i_Style);
    // It reaches further on the side that the leaf swings to, so that the leaf is clear before anyone is in its way.
    SceneObject& sensor = hinge.Object().AddChild("Sensor", {0, k_SensorHeight / 2, i_Style.Width / 2});
    sensor.SetLayer(Layers::k_IgnoreRays);
    // With the offset above, the box reaches 1.2 m to the front whatever the width, and the width
    // plus 1.2 m to the back: -1.2 to 2.6 for a 1.4 m door.
    sensor.Add<BoxCollider>(Vec3(i_Style.Width + 0.6f, k_SensorHeight, i_Style.Width + 2.4f)).SetTrigger();
    auto& door = sensor.Add<UniversalDoor>();
    door.m_Animator = hinge;
    return door;
}

BasicRoomDoor& AddSlidingDoor(SceneObject& i_Parent, std::string i_Name, Vec3 i_Position, float i_Yaw,
                              DoorStyle i_Style) {
    constexpr float k_Clearance = 0.14f; ///< metres behind the bars that it passes
    SceneObject& object = AddPoint(i_Parent, std::move(i_Name), i_Position, i_Yaw);
    auto& door = object.Add<BasicRoomDoor>();
    door.m_Root = addLeaf(object, i_Style, false);
    door.m_Path = AddPath(object, "Rail", {{0, 0, k_Clearance}, {-i_Style.Width, 0, k_Clearance}});
    // Puts the rail's origin on the resting leaf, so its points are offsets from there. A 1.4 m
    // leaf goes from x = -0.7 back to z = 0.14, then along to x = -2.1.
    door.m_Path->SetLocalPosition(door.m_Root->LocalPosition());
    door.m_Trigger = AddTriggerBox(object, "Sensor", {}, {i_Style.Width + 0.6f, k_SensorHeight, 2.2f});
    return door;
}

Locker& AddLocker(SceneObject& i_Parent, Vec3 i_Position, float i_Yaw, int i_DoorCount) {
    SceneObject& object = AddPoint(i_Parent, "Locker", i_Position, i_Yaw);
    auto& locker = object.Add<Locker>();
    Model cabinets;
    for (int i = 0; i < i_DoorCount; ++i) {
        // Centres the row on the position: three doors stand at -0.7, 0 and 0.7, two at -0.35 and
        // 0.35.
        const float x = (float(i) - float(i_DoorCount - 1) / 2) * k_LockerWidth;
        modelCabinet(cabinets.At({x, 0, 0}), i % 2 ? k_Danger : k_Prisoner);
        locker.m_Doors.emplace_back(addLockerDoor(object, x));
    }
    // The cabinets don't move, so they are collected in one model and built once, after the loop.
    cabinets.Build(object, "Cabinets");

    // Weigh these delays against the door's 0.25 s swing and the puff, whose clouds last 0.45 to
    // 0.8 s.
    locker.m_DefaultSkinName = Outfits::k_PlayerGym;
    locker.m_DelayToOpenDoor = 0.1f;
    locker.m_DelayToStartEffect = 0.45f;
    locker.m_DelayToChangeSkin = 0.2f;
    locker.m_DelayToCloseDoor = 0.55f;
    locker.m_DelayToCompleted = 0.25f;
    return locker;
}

} // namespace Cellblock
