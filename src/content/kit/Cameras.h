#pragma once

#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/UniversalMainCameraController.h"

namespace Engine {
class VirtualCamera;
}

namespace Cellblock {

class CameraManager;

/// A view, told by what it looks at. The picture is about 0.65 times the distance wide, on any phone.
struct Shot {
    Vec3 At; ///< in the parent's space; a pose that follows the player has his feet in place of this
    float Pitch = 45; ///< degrees down
    float Yaw = 0; ///< degrees; 0 looks along +z
    float Distance = 9; ///< metres
    float Lift = 0; ///< metres by which the view is shifted up, so that the subject sits lower in the picture
    float Time = 0.8f; ///< seconds of the move to it
    float Delay = 0; ///< seconds
    eEase Ease = eEase::InOutSine;

    /// The shot from one point towards another.
    static Shot From(Vec3 i_Eye, Vec3 i_At, float i_Time = 0.8f);
};

/// The boot scene's main camera on its rig, and the UI camera.
CameraManager& AddCameraRig(SceneObject& i_Parent);

/// A pose for the rig to go to, or to follow the player from.
CameraAnimation& AddCameraPose(SceneObject& i_Parent, std::string i_Name, const Shot& i_Shot);

/// A set's table of named poses, with the one that follows the player outside every zone.
UniversalMainCameraController& AddCameraZones(SceneObject& i_Parent, const Shot& i_Default);
/// A named pose in the table. With a trigger (see AddTriggerBox), the camera takes it while the player is inside.
CameraAnimation& AddCameraZone(UniversalMainCameraController& io_Zones, std::string i_Name, const Shot& i_Shot,
                               Ref<TriggerGameObject> i_Trigger = nullptr, bool i_IsFollowToPlayer = false);

/// A virtual camera on an object of its own; the blend to it takes the shot's time. Deactivate the object or disable
/// the camera, whichever the level switches. To blend from the rig's view, the level also needs a CameraEnableZero.
VirtualCamera& AddVirtualCamera(SceneObject& i_Parent, std::string i_Name, const Shot& i_Shot);

} // namespace Cellblock
