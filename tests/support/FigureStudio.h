#pragma once

#include "content/kit/Outfits.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Picture.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

/// How to photograph a figure alone on a bare floor.
struct StudioShot {
    std::string Outfit = Outfits::k_PlayerOrange;
    float Yaw = 35; ///< degrees round from the front to the figure's right
    float Pitch = 14; ///< degrees above level
    Vec3 Focus{0, 1, 0};
    float Height = 2.5f; ///< metres seen around the focus
    IVec2 Size{216, 290}; ///< pixels of one frame
    /// Puts props on the anchors, or adds scenery, before the first frame.
    std::function<void(SkinBase&)> Prepare{};
};

/// Adds the floor, the camera and the sun.
void SetStudioStage(SceneObject& i_Stage, const StudioShot& i_Shot);

/// Frames of a clip, evenly spread over its length, in a row. It runs an application of its own, so no harness may be
/// alive: `Harness::SavePicture("punch", Picture::Sheet({ClipStrip(punch), ClipStrip(punch, {.Yaw = 90})}, 1))`.
Picture ClipStrip(const ClipPtr& i_Clip, const StudioShot& i_Shot = {}, int i_Frames = 8);

} // namespace Cellblock
