/*
 * Brings the player from a level's opening to a marker or its target, by walking, placing or
 * skipping. Walking and placing both switch the joystick off and do not switch it on again, which
 * is left to the caller's later steps.
 */
#include "minigame/markers/MarkerOpening.h"

#include "minigame/cameras/CameraAnimation.h"

namespace Cellblock {

void WalkToMarkerTarget(PlayerMoveController& io_Mover, Marker& io_Marker, Action i_Arrived,
                        PlayerMoveController::Points i_Path) {
    io_Mover.SetInputWorks(false);
    io_Marker.Hide();
    if (i_Path.empty())
        io_Mover.StartMove(io_Marker.Target(), true, std::move(i_Arrived));
    else
        io_Mover.StartMove(i_Path, true, std::move(i_Arrived));
}

void PlaceAtMarkerTarget(PlayerMoveController& io_Mover, SceneObject& io_Player, Marker& io_Marker,
                         const CameraAnimation& i_Pose) {
    i_Pose.Activate(true);
    io_Mover.SetInputWorks(false);
    io_Marker.Object().SetActive(false);
    io_Player.SetWorldPose(io_Marker.Target()->WorldPose());
}

void SkipToMarker(MiniGameBase& io_Level, SceneObject& io_Player, const Marker& i_Marker) {
    // A level in another state keeps it, and just the player is moved.
    if (io_Level.State() == MiniGameBase::eState::Idle) io_Level.SetState(MiniGameBase::eState::Playing);
    io_Player.SetPosition(i_Marker.Object().Position());
}

} // namespace Cellblock
