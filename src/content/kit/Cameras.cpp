/*
 * Builds camera hierarchies out of scene objects, with a Shot as the common description of a view.
 * The rig and the poses share one layout: an object at the subject, a Rotator child for the angles
 * and a Hand child for the distance. A virtual camera has no such chain, so its eye is worked out
 * once from the same numbers. Zones are named poses gathered under one controller, which has to
 * exist before a zone can be added.
 */
#include "content/kit/Cameras.h"

#include "engine/cameras/CameraBrain.h"
#include "minigame/cameras/CameraFOVSize.h"
#include "minigame/cameras/CameraKeepers.h"
#include "minigame/cameras/CameraManager.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/CameraShake.h"
#include "minigame/cameras/CameraUI.h"

namespace Cellblock {
namespace {

VirtualCamera& addFittedCamera(SceneObject& i_Object) {
    auto& camera = i_Object.Add<VirtualCamera>();
    i_Object.Add<VirtualCameraFOVController>().m_VirtualCamera = camera;
    return camera;
}

// Drawn over the main camera's picture: its depth is higher, and it leaves the colours already
// there uncleared.
Camera& addUiCamera(SceneObject& i_Parent) {
    SceneObject& object = i_Parent.AddChild("Camera UI");
    auto& camera = object.Add<Camera>();
    camera.m_IsMain = false;
    camera.m_IsOrthographic = true;
    camera.m_ClearsColor = false;
    camera.m_CullingMask = 0; // the canvases draw themselves
    camera.m_Depth = 1;
    object.Add<CameraUI>().Camera = camera;
    return camera;
}

} // namespace

// The two points must differ, or there is no direction to look in. An eye at (0, 9, -9) aimed at
// the origin gives pitch 45, yaw 0 and a distance of 12.7.
Shot Shot::From(Vec3 i_Eye, Vec3 i_At, float i_Time) {
    const Vec3 aim = ToEuler(LookRotation(i_At - i_Eye));
    return {.At = i_At, .Pitch = aim.x, .Yaw = aim.y, .Distance = Engine::Distance(i_Eye, i_At), .Time = i_Time};
}

CameraManager& AddCameraRig(SceneObject& i_Parent) {
    SceneObject& cameras = i_Parent.AddChild("Cameras");
    SceneObject& root = cameras.AddChild("CameraRoot");
    auto& rig = root.Add<CameraRoot>();
    rig.m_FollowData = {.MaxDeltaY = 1, .DampingY = 5, .MaxDeltaXZ = 1.2f, .DampingXZ = 6};
    // The same 45 degrees and 9 m as a default Shot.
    rig.m_Rotator = root.AddChild("Rotator", {}, {45, 0, 0});
    rig.m_Hand = rig.m_Rotator->AddChild("Hand", {0, 0, -9});
    SceneObject& shake = rig.m_Hand->AddChild("Shake");
    shake.Add<CameraShake>();

    SceneObject& main = shake.AddChild("Main Camera");
    auto& camera = main.Add<Camera>();
    main.Add<CameraBehaviour>();
    main.Add<CameraAwakeFix>();
    main.Add<CameraBackground>().m_Camera = camera;
    rig.BrainMain = main.Add<CameraBrain>();
    rig.m_CameraFOVSize = main.Add<CameraFOVSize>();
    rig.m_CameraFOVSize->Camera = camera;
    rig.VirtualCameraZero = addFittedCamera(shake.AddChild("VirtualCameraZero"));
    // The rig's own view is the one to fall back on: a level's view enabled in the same first frame stays live.
    rig.VirtualCameraZero->m_Priority = -1;

    auto& manager = cameras.Add<CameraManager>();
    manager.m_MainCamera = camera;
    manager.m_UICamera = addUiCamera(cameras);
    return manager;
}

CameraAnimation& AddCameraPose(SceneObject& i_Parent, std::string i_Name, const Shot& i_Shot) {
    SceneObject& object = i_Parent.AddChild(std::move(i_Name), i_Shot.At);
    auto& pose = object.Add<CameraAnimation>();
    pose.m_Rotator = object.AddChild("Rotator", {}, {i_Shot.Pitch, i_Shot.Yaw, 0});
    // The offset is turned by the Rotator above it: at pitch 45 and distance 9 the Hand ends up
    // 6.4 m above the subject and 6.4 m behind it.
    pose.m_Hand = pose.m_Rotator->AddChild("Hand", {0, i_Shot.Lift, -i_Shot.Distance});
    pose.m_Time = i_Shot.Time;
    pose.m_Delay = i_Shot.Delay;
    pose.m_Ease = i_Shot.Ease;
    return pose;
}

UniversalMainCameraController& AddCameraZones(SceneObject& i_Parent, const Shot& i_Default) {
    auto& zones = i_Parent.AddChild("CameraZones").Add<UniversalMainCameraController>();
    zones.DefaultCamera = AddCameraPose(zones.Object(), "Default", i_Default);
    return zones;
}

CameraAnimation& AddCameraZone(UniversalMainCameraController& io_Zones, std::string i_Name, const Shot& i_Shot,
                               Ref<TriggerGameObject> i_Trigger, bool i_IsFollowToPlayer) {
    // The name is copied here because the table entry below takes the original.
    CameraAnimation& pose = AddCameraPose(io_Zones.Object(), i_Name, i_Shot);
    io_Zones.m_CameraTriggerData.push_back({std::move(i_Name), pose, std::move(i_Trigger), i_IsFollowToPlayer});
    return pose;
}

VirtualCamera& AddVirtualCamera(SceneObject& i_Parent, std::string i_Name, const Shot& i_Shot) {
    const Vec3 aim(i_Shot.Pitch, i_Shot.Yaw, 0);
    // Matches where a pose's Hand would be for the same shot. Of the timing, Time alone is carried
    // over; Delay and Ease have no effect here.
    const Vec3 eye = i_Shot.At + Euler(aim) * Vec3(0, i_Shot.Lift, -i_Shot.Distance);
    VirtualCamera& camera = addFittedCamera(i_Parent.AddChild(std::move(i_Name), eye, aim));
    camera.m_BlendTime = i_Shot.Time;
    return camera;
}

} // namespace Cellblock
