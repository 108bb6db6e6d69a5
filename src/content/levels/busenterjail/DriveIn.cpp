/*
 * Computes the arrival as plain functions of time and bakes them into animation clips. progressAt
 * drives the bus and both cars, so they start and stop together, and cameraAt follows the bus's
 * pose. The waiting clip holds the vehicles where those functions put them at time 0 and lets the
 * camera drift about its first view, so the driving clip takes over from matching places.
 * AddDriveIn puts both clips in an Animator on the level and ties the driving clip's events to the
 * level's methods.
 */
#include "content/levels/busenterjail/DriveIn.h"

#include "content/levels/busenterjail/ArrivalLayout.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/Light.h"
#include "framework/util/Bound.h"
#include "minigames/yard/busenterjail/BusEnterJail.h"

namespace Cellblock {
namespace {

using namespace ArrivalLayout;

constexpr float k_Length = 8.4f, k_CameraRests = 8.1f; // seconds
constexpr float k_KeysPerSecond = 30;
constexpr Vec3 k_LastEye{-9.7f, 4.6f, 2.5f}, k_LastAim{-4.2f, 3, 16};

constexpr float k_TurnRadius = k_BusParked.x - k_RoadX; // metres
// The quarter circle itself gains one radius in z, so the straight is the z distance less that
// radius. Were the radius 8 and the distance 50, the straight would be 42 and the arc 12.57.
constexpr float k_Straight = k_BusParked.z - k_TurnRadius - k_BusStart.z, k_Arc = k_TurnRadius * k_Pi / 2;

/// The share of its way that the convoy has covered: it pulls away, cruises and brakes.
float progressAt(float i_Time) {
    constexpr float k_PullAway = 1.6f, k_Braking = 2.4f; // seconds
    const auto lostTo = [](float i_Ramp, float i_Into) { return i_Into * i_Into / (2 * i_Ramp); };
    // Counts in seconds at cruising speed; a ramp costs half its duration. At 1.6 s it gives 0.8,
    // at 6 s 5.2, and at 8.4 s 7.6 - 1.2 = 6.4, which equals the divisor below, so the share ends
    // at 1.
    const float covered = i_Time - k_PullAway / 2 + lostTo(k_PullAway, std::max(k_PullAway - i_Time, 0.f)) -
                          lostTo(k_Braking, std::max(i_Time - k_Length + k_Braking, 0.f));
    return covered / (k_Length - (k_PullAway + k_Braking) / 2);
}

Pose busAt(float i_Time) {
    const float distance = progressAt(i_Time) * (k_Straight + k_Arc);
    // Counts on InverseLerp staying at 0 along the straight. The pivot keeps level with the bus
    // until the straight is done; then it stands still and the bus swings round it to 90 degrees.
    const Quat heading = Euler(0, 90 * InverseLerp(k_Straight, k_Straight + k_Arc, distance), 0);
    const Vec3 pivot = k_BusStart + Vec3(k_TurnRadius, 0, std::min(distance, k_Straight));
    return {pivot - heading * k_Right * k_TurnRadius, heading};
}

Pose leadCarAt(float i_Time) {
    // The start is relative to the bus, the end a fixed place in the yard, so the gap to the bus
    // changes on the way.
    return {Lerp(k_BusStart + Vec3(-1.5f, 0, 13), Vec3(k_RoadX - 1, 0, 24), progressAt(i_Time)), {}};
}

Pose tailCarAt(float i_Time) {
    return {Lerp(k_BusStart + Vec3(0.7f, 0, -9), Vec3(k_RoadX - 1.4f, 0, 8), progressAt(i_Time)), {}};
}

/// From before the bus's nose, along its windows, to behind it; then through the gate to the last view.
Pose cameraAt(float i_Time) {
    const float toSide = SmoothStep(0, 2, i_Time), toBack = SmoothStep(2.7f, 4.9f, i_Time);
    // 0 degrees is ahead of the bus and 180 behind it. The view goes from 26 at the start to 88 at
    // 2 s and ends at 174, by when the slow drift of 5 degrees a second has faded out.
    const float bearing = 26 + 52 * toSide + 96 * toBack + 5 * i_Time * (1 - toBack);
    const float distance = 13.8f - 3.8f * toSide + 7 * toBack;
    // Pinning x to the road keeps the camera from swerving along when the bus turns off to park.
    const Vec3 bus = WithX(busAt(i_Time).Position, k_RoadX);
    const Vec3 eye = bus + Euler(0, bearing, 0) * Vec3(0, 2.7f - 0.4f * toSide + 2.3f * toBack, distance);
    const Vec3 aim = bus + Vec3(0, 2.3f - 0.5f * toSide + 1.5f * toBack, 1.6f - 2.6f * toSide + 3.6f * toBack);
    const float settling = SmoothStep(5.6f, k_CameraRests, i_Time);
    const Vec3 from = Lerp(eye, k_LastEye, settling);
    // Eye and aim are blended first and the rotation is taken from the result. From 8.1 s on this
    // equals DriveInLastShot, so switching to that shot makes no jump.
    return {from, LookRotation(Lerp(aim, k_LastAim, settling) - from)};
}

/// The title's camera drifts a little about the drive's first view.
Pose waitingCameraAt(float i_Phase) {
    const Pose first = cameraAt(0);
    // The sine is 0 at phases 0 and 1, so the loop closes smoothly. At 0.25 the camera is 0.5 m to
    // its right and turned 2.3 degrees back.
    const float swing = std::sin(i_Phase * 2 * k_Pi);
    return {first.Position + first.Rotation * Vec3(0.5f * swing, 0, 0), Euler(0, -2.3f * swing, 0) * first.Rotation};
}

void keyPath(AnimationClip& io_Clip, const char* i_Object, const std::function<Pose(float)>& i_PoseAt) {
    ClipKeys<Vec3> positions;
    ClipKeys<Quat> rotations;
    // 8.4 s gives 252 steps and 253 keys, the last one exactly at the clip's end. The clip must be
    // long enough for at least one step, as the time is divided by their number.
    const int steps = RoundToInt(io_Clip.Length() * k_KeysPerSecond);
    for (int step = 0; step <= steps; ++step) {
        const float time = io_Clip.Length() * float(step) / float(steps);
        const Pose pose = i_PoseAt(time);
        positions.push_back({time, pose.Position, eEase::Linear});
        rotations.push_back({time, pose.Rotation, eEase::Linear});
    }
    io_Clip.Position(i_Object, positions).Orientation(i_Object, rotations);
}

/// Keeps the sun behind the camera as that swings round: at -1 it shines down the road, at 1 up it.
void keySun(AnimationClip& io_Clip, const ClipKeys<float>& i_Keys) {
    const auto aimSun = [](SceneObject& io_Sky, float i_Along) {
        // Starts from the default direction, not the current one, so repeated calls don't add up.
        // Scaling z changes the length, hence the normalizing.
        io_Sky.Require<SunLight>().m_Daylight.SunDirection = Normalized(Daylight().SunDirection * Vec3(1, 1, i_Along));
    };
    io_Clip.Float("Sky", "Sun", 1, aimSun, i_Keys);
}

AnimationClip waiting() {
    constexpr float k_Drift = 9; // seconds
    AnimationClip clip(k_Drift, eClipWrap::Loop);
    for (const auto& [name, pose] : {std::pair("Bus", busAt(0)), {"LeadCar", leadCarAt(0)}, {"TailCar", tailCarAt(0)}})
        clip.Position(name, {{0, pose.Position}});
    keyPath(clip, "CameraCarrier", [](float i_Time) { return waitingCameraAt(i_Time / k_Drift); });
    keySun(clip, {{0, -1}});
    return clip.Active("RedLight", {{0, true}}).Active("GreenLight", {{0, false}});
}

AnimationClip driving() {
    AnimationClip clip(k_Length);
    keyPath(clip, "Bus", busAt);
    keyPath(clip, "LeadCar", leadCarAt);
    keyPath(clip, "TailCar", tailCarAt);
    keyPath(clip, "CameraCarrier", cameraAt);
    keySun(clip, {{0.5f, -1}, {4.5f, 1}});
    // The leaves slide apart by their own width, relative to the "Gate" object, where zero is
    // shut.
    for (const auto& [name, side] : {std::pair("GateLeft", -1.f), {"GateRight", 1.f}})
        clip.Position(name, {{3.5f, {}}, {4.7f, {side * k_RoadHalfWidth, 0, 0}}});
    // The event names must match those bound in AddDriveIn.
    return clip.Active("RedLight", {{0, false}})
        .Active("GreenLight", {{0, true}})
        .Event(0.7f, "AnimationStartType")
        .Event(k_CameraRests, "AnimationCarsInGateCompleted")
        .Event(k_Length, "EnterCompleted");
}

} // namespace

Shot DriveInLastShot() {
    return Shot::From(k_LastEye, k_LastAim);
}

Animator& AddDriveIn(BusEnterJail& io_Level) {
    auto& animator = io_Level.Object().Add<Animator>();
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Waiting", waiting());
    base.State("Driving", driving());
    // The short fade hides whatever drift the waiting camera has at that moment.
    base.Transition("Waiting", "Driving").On(BusEnterJail::k_RunToJail).Fade(0.4f);
    animator.BindEvent("AnimationStartType", Bound(io_Level, &BusEnterJail::AnimationStartType));
    animator.BindEvent("AnimationCarsInGateCompleted", Bound(io_Level, &BusEnterJail::AnimationCarsInGateCompleted));
    animator.BindEvent("EnterCompleted", Bound(io_Level, &BusEnterJail::EnterCompleted));
    return animator;
}

} // namespace Cellblock
