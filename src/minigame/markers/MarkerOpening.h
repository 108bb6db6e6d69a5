#pragma once

#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/markers/Marker.h"

#include <optional>

namespace Cellblock {

class CameraAnimation;

// The opening that most levels share: the player walks with the joystick to a marker, is led from it to its target,
// and the level proper starts there. A level calls these from its own handlers, between its own steps.

/// Stores a level's step and raises the level's `OnStateProgressionUpdated` with it, also when it has not changed.
/// Reaching `i_CheckPointAt` marks where a retry resumes.
template <class Level, class Step>
void SetStep(Level& io_Level, Step& io_Current, Step i_Step, std::optional<Step> i_CheckPointAt = {}) {
    io_Current = i_Step;
    if (i_Step == i_CheckPointAt) MiniGameBase::s_LastCheckPoint = MiniGameBase::eCheckPoint::CheckPoint_01;
    Level::OnStateProgressionUpdated.Raise(io_Level, i_Step);
}

/// Calls the level's handler on every update of the marker's trigger, from enabled to disabled; without a marker or a
/// trigger, never.
template <class Level>
void ListenToMarker(Level& io_Level, const Ref<Marker>& i_Marker, void (Level::*i_Handler)()) {
    if (i_Marker && i_Marker->Trigger()) io_Level.Listen(i_Marker->Trigger()->OnTriggerUpdated, i_Handler);
}

/// Leads the player on from the marker: the joystick off, the marker hidden, and a walk along `i_Path`, or else to the
/// marker's target, that ends turned as its last point is; then calls back.
void WalkToMarkerTarget(PlayerMoveController& io_Mover, Marker& io_Marker, Action i_Arrived,
                        PlayerMoveController::Points i_Path = {});

/// A retry's start past the walk: the pose at once, the joystick off, the marker gone and the player on its target.
void PlaceAtMarkerTarget(PlayerMoveController& io_Mover, SceneObject& io_Player, Marker& io_Marker,
                         const CameraAnimation& i_Pose);

/// The developers' way past the walk: starts the level if it is idle, and puts the player on the marker, whose trigger
/// then leads him on.
void SkipToMarker(MiniGameBase& io_Level, SceneObject& io_Player, const Marker& i_Marker);

} // namespace Cellblock
