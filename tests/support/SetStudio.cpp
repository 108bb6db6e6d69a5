/*
 * Photographs the running scene through a studio camera, which is made on the first shot and
 * reused while the scene has it.
 */
#include "support/SetStudio.h"

#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "minigame/cameras/CameraFOVSize.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

constexpr Color k_Empty{1, 0, 1};

} // namespace

Picture Photograph(const Shot& i_Shot, IVec2 i_Window) {
    Display::SetWindowSize(i_Window);
    if (!Scene::FindByName("StudioCamera")) {
        SceneObject& object = Scene::Create("StudioCamera");
        auto& camera = object.Add<Camera>();
        camera.SetBackgroundColor(k_Empty);
        object.Add<CameraFOVSize>().Camera = camera;
    }
    SceneObject& camera = *Scene::FindByName("StudioCamera");
    const Quat aim = Euler(i_Shot.Pitch, i_Shot.Yaw, 0);
    // Without pitch or yaw, a Lift of 1 and a Distance of 5 put the camera at At + (0, 1, -5).
    camera.SetWorldPose({i_Shot.At + aim * Vec3(0, i_Shot.Lift, -i_Shot.Distance), aim});
    // No frame runs between the resize and the capture, so the field of view is brought up to date
    // by hand.
    camera.Require<CameraFOVSize>().UpdateFOV();
    return Harness::Capture();
}

int CountEmpty(const Picture& i_Photograph) {
    // Only exact matches count, so a blended edge pixel is not empty.
    return int(std::ranges::count(i_Photograph.Pixels(), Color32(k_Empty)));
}

} // namespace Cellblock
