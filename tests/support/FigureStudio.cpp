/*
 * Pictures an animation clip as a row of frames of one dressed figure. `ClipStrip` runs its own
 * harness, has `SetStudioStage` lay out the floor, camera and sun, then steps the figure through
 * the clip and captures it after each step.
 */
#include "support/FigureStudio.h"

#include "content/kit/Skins.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowSettings.h"
#include "support/Harness.h"

namespace Cellblock {
namespace {

constexpr float k_FieldOfView = 24;

} // namespace

void SetStudioStage(SceneObject& i_Stage, const StudioShot& i_Shot) {
    AddMesh(i_Stage.AddChild("Floor"), MeshBuilder().SetColor(Palette::k_Corridor).Ring(0, 1.3f).Build());

    SceneObject& eye = i_Stage.AddChild("Camera", {}, {i_Shot.Pitch, i_Shot.Yaw + 180, 0});
    // Half the height over the tangent of half the angle: 1.25 / tan(12°) puts the camera about
    // 5.9 from the focus.
    const float distance = i_Shot.Height / 2 / std::tan(k_FieldOfView / 2 * k_DegToRad);
    eye.SetPosition(i_Shot.Focus - eye.Forward() * distance);
    Camera& camera = eye.Add<Camera>();
    camera.SetFieldOfView(k_FieldOfView);
    camera.SetBackgroundColor(Palette::k_Wall);

    Daylight& daylight = i_Stage.Add<SunLight>().m_Daylight;
    // The sun turns with the camera's yaw, so the light falls alike in views from different sides.
    daylight.SunDirection = Euler(0, i_Shot.Yaw + 180, 0) * daylight.SunDirection;
    ShadowSettings::Current().Distance = distance + 3;
}

Picture ClipStrip(const ClipPtr& i_Clip, const StudioShot& i_Shot, int i_Frames) {
    Harness studio({.WindowSize = i_Shot.Size, .DataFolder = {}});
    SceneObject& stage = Scene::Create("Stage");
    SetStudioStage(stage, i_Shot);
    Animator& figure = stage.AddChild("Figure").Add<Animator>();
    SkinBase& skin = Instantiate(SkinTemplate(i_Shot.Outfit), &figure.Object());
    figure.SetAvatar(skin.Avatar);
    figure.SetClip(i_Clip);
    if (i_Shot.Prepare) i_Shot.Prepare(skin);

    // A looping clip ends where it began, so 8 frames take 8 intervals and leave out the end. Any
    // other clip takes 7, and its last frame is the end. The minimum of 1 avoids a division by
    // zero for a single frame.
    const int intervals = std::max(i_Clip->IsLooping() ? i_Frames : i_Frames - 1, 1);
    std::vector<Picture> frames;
    for (int frame = 0; frame < i_Frames; ++frame) {
        figure.Step(frame == 0 ? 0 : i_Clip->Length() / static_cast<float>(intervals));
        frames.push_back(Harness::Capture());
    }
    return Picture::Sheet(frames, i_Frames, 0);
}

} // namespace Cellblock
