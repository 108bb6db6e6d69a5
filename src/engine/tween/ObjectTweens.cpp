/*
 * Builds the tweens of a scene object's position, rotation and scale. Each public function picks a
 * channel, which reads and writes one part of the pose, and hands it to a helper that supplies the
 * motion. Whole-value motions run in a PoseState, which takes the start value once and computes
 * every later value from it, so that no error builds up from frame to frame. Single-axis motions
 * go through Value instead and leave the other two axes to whatever else moves them.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Engine::Tweens {
namespace {

/// One part of an object's pose.
template <typename T>
struct Channel {
    // Plain function pointers suffice because the accessors capture nothing, which lets the
    // channels be constants that are copied into each state.
    T (*Get)(const SceneObject&);
    void (*Set)(SceneObject&, T);
};

constexpr Channel<Vec3> k_Position{[](const SceneObject& i_Object) -> Vec3 { return i_Object.Position(); },
                                   [](SceneObject& i_Object, Vec3 i_Value) { i_Object.SetPosition(i_Value); }};
constexpr Channel<Vec3> k_LocalPosition{
    [](const SceneObject& i_Object) -> Vec3 { return i_Object.LocalPosition(); },
    [](SceneObject& i_Object, Vec3 i_Value) { i_Object.SetLocalPosition(i_Value); }};
constexpr Channel<Vec3> k_Scale{[](const SceneObject& i_Object) -> Vec3 { return i_Object.LocalScale(); },
                                [](SceneObject& i_Object, Vec3 i_Value) { i_Object.SetLocalScale(i_Value); }};
constexpr Channel<Quat> k_Rotation{[](const SceneObject& i_Object) -> Quat { return i_Object.Rotation(); },
                                   [](SceneObject& i_Object, Quat i_Value) { i_Object.SetRotation(i_Value); }};
constexpr Channel<Quat> k_LocalRotation{
    [](const SceneObject& i_Object) -> Quat { return i_Object.LocalRotation(); },
    [](SceneObject& i_Object, Quat i_Value) { i_Object.SetLocalRotation(i_Value); }};

/// Drives a channel with `path(start value, progress, is relative)`.
template <typename T, typename TPath>
class PoseState final : public TweenState {
public:
    PoseState(SceneObject& i_Object, Channel<T> i_Channel, float i_Seconds, TPath i_Path)
        : TweenState(i_Seconds), m_Object(i_Object), m_Channel(i_Channel), m_Path(std::move(i_Path)) {
        SetTarget(i_Object);
    }

private:
    // The start is read here and not in the constructor, so a tween that has waited sets out from
    // the pose the object has by then.
    void begin() override { m_Start = m_Channel.Get(m_Object); }
    void show(float i_Progress, eCallbacks) override {
        m_Channel.Set(m_Object, m_Path(m_Start, i_Progress, m_IsRelative));
    }

    // Held by reference, so the object has to be there whenever begin or show runs.
    SceneObject& m_Object;
    Channel<T> m_Channel;
    TPath m_Path;
    T m_Start{};
};

// Deduces the type of the path, since every lambda has a type of its own, and wraps the started
// state in a handle.
template <typename T, typename TPath>
Tween drive(SceneObject& i_Object, Channel<T> i_Channel, float i_Seconds, TPath i_Path) {
    return Tween(StartTweenState<PoseState<T, TPath>>(i_Object, i_Channel, i_Seconds, std::move(i_Path)));
}

/// A straight line when `i_Height` is 0.
Tween arc(SceneObject& i_Object, Channel<Vec3> i_Channel, Vec3 i_To, float i_Height, float i_Seconds) {
    return drive(i_Object, i_Channel, i_Seconds, [=](Vec3 i_Start, float i_T, bool i_IsRelative) {
        // A relative tween takes i_To as an offset from the start, an absolute one as the place
        // itself.
        const Vec3 end = i_IsRelative ? i_Start + i_To : i_To;
        // The hop 4h·t(1 - t) is 0 at both ends and h halfway: from y 0 to y 2 with height 3, t =
        // 0.5 gives 1 + 3 = 4. At t = 1 the end is returned as it is, free of rounding. An ease
        // that overshoots carries the line on past its end.
        return i_T == 1 ? end : i_Start + (end - i_Start) * i_T + Vec3(0, 4 * i_Height * i_T * (1 - i_T), 0);
    });
}

// Reads the whole vector afresh at each write and replaces one component, so that tweens of X and
// Y can run on one object together without undoing each other.
Tween slideAxis(SceneObject& i_Object, Channel<Vec3> i_Channel, int i_Axis, float i_To, float i_Seconds) {
    // The object needs its explicit reference capture, as the default capture would copy it.
    const auto get = [=, &i_Object] { return i_Channel.Get(i_Object)[i_Axis]; };
    const auto set = [=, &i_Object](float i_Value) {
        Vec3 whole = i_Channel.Get(i_Object);
        whole[i_Axis] = i_Value;
        i_Channel.Set(i_Object, whole);
    };
    return Value(i_Object, get, set, i_To, i_Seconds);
}

// Takes the goal in two forms because the two modes need different ones. An absolute turn slerps
// the shorter way to the quaternion. A relative one adds a share of the angles to the start's,
// which keeps whole turns: two full turns at t = 0.5 add one full turn, where a quaternion would
// show none.
Tween turn(SceneObject& i_Object, Channel<Quat> i_Channel, Quat i_To, Vec3 i_Euler, float i_Seconds) {
    return drive(i_Object, i_Channel, i_Seconds, [=](Quat i_Start, float i_T, bool i_IsRelative) {
        if (i_IsRelative) return Euler(ToEuler(i_Start) + i_Euler * i_T);
        // Normalized because glm blends nearly equal rotations linearly, which does not keep unit
        // length.
        return i_T == 1 ? i_To : glm::normalize(glm::slerp(i_Start, i_To, i_T));
    });
}

// Multiplying on the right turns the object about its own axes. The motion is an offset by nature,
// so the relative flag is ignored, and scaling the angles before the conversion keeps turns of
// more than half a circle.
Tween turnBy(SceneObject& i_Object, Channel<Quat> i_Channel, Vec3 i_Euler, float i_Seconds) {
    return drive(i_Object, i_Channel, i_Seconds,
                 [=](Quat i_Start, float i_T, bool) { return i_Start * Euler(i_Euler * i_T); });
}

/// Offsets that start and end at zero, each strength fading with its turn; `i_Swing(index)` gives the unfaded one.
template <typename TSwing>
std::vector<Vec3> fadingSwings(float i_Seconds, int i_Vibrato, TSwing i_Swing) {
    // Vibrato counts legs per second: 10 over 0.5 seconds gives 5 legs and 6 offsets. At least two
    // legs are needed for one offset between the zeros at the ends.
    const int legs = std::max(2, int(float(i_Vibrato) * i_Seconds));
    std::vector<Vec3> offsets(legs + 1, Vec3(0));
    // With 5 legs the strengths are 1, 0.8, 0.6 and 0.4; the last offset stays zero, so the object
    // comes back to its start.
    for (int i = 1; i < legs; ++i) offsets[i] = i_Swing(i) * (1 - float(i - 1) / float(legs));
    return offsets;
}

std::vector<Vec3> punchOffsets(Vec3 i_Punch, float i_Seconds, int i_Vibrato, float i_Elasticity) {
    // An elasticity of 0 returns to rest between punches, and 1 swings as far back as forth before
    // the fading.
    const Vec3 rebound = -i_Punch * std::clamp(i_Elasticity, 0.f, 1.f);
    return fadingSwings(i_Seconds, i_Vibrato, [&](int i_Index) { return i_Index % 2 == 1 ? i_Punch : rebound; });
}

// Picks the offsets once, when the tween is made, so that seeking or looping shows the same shake
// again.
std::vector<Vec3> shakeOffsets(Vec3 i_Strength, float i_Seconds, int i_Vibrato, float i_Randomness) {
    RandomGenerator& random = Random::Effects();
    Vec3 direction = random.OnUnitSphere();
    return fadingSwings(i_Seconds, i_Vibrato, [&](int) {
        const float stray = glm::radians(random.Range(0.f, i_Randomness));
        // Each turn flips the last direction and then strays from it by a random angle of up to
        // i_Randomness degrees; with 0 the shake runs back and forth on one line.
        direction = glm::angleAxis(stray, random.OnUnitSphere()) * -direction;
        return direction * i_Strength;
    });
}

Vec3 displaced(Vec3 i_Start, Vec3 i_Offset) {
    return i_Start + i_Offset;
}
// The counterpart for rotations, whose offsets are Euler angles about the object's own axes.
Quat displaced(Quat i_Start, Vec3 i_Euler) {
    return i_Start * Euler(i_Euler);
}

template <typename T>
Tween wobble(SceneObject& i_Object, Channel<T> i_Channel, std::vector<Vec3> i_Offsets, float i_Seconds) {
    auto path = [offsets = std::move(i_Offsets)](T i_Start, float i_T, bool) {
        // Counts progress in legs: with 6 offsets, 0.5 gives 2.5, the middle of the leg from
        // offset 2 to offset 3. The clamp keeps the index in range should the caller choose an
        // ease that overshoots.
        const float place = std::clamp(i_T, 0.f, 1.f) * float(offsets.size() - 1);
        // At progress 1 the place is the last offset, which has no successor, so the last leg is
        // used at its full length.
        const size_t leg = std::min(size_t(place), offsets.size() - 2);
        return displaced(i_Start,
                         glm::mix(offsets[leg], offsets[leg + 1], ApplyEase(eEase::OutQuad, place - float(leg))));
    };
    // Each leg is eased by itself, so the whole runs evenly unless the caller sets another ease.
    return drive(i_Object, i_Channel, i_Seconds, std::move(path)).Ease(eEase::Linear);
}

} // namespace

Tween Move(Ref<SceneObject> i_Object, Vec3 i_To, float i_Seconds) {
    return arc(*i_Object, k_Position, i_To, 0, i_Seconds);
}

Tween MoveX(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_Position, 0, i_To, i_Seconds);
}

Tween MoveY(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_Position, 1, i_To, i_Seconds);
}

Tween MoveZ(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_Position, 2, i_To, i_Seconds);
}

Tween Jump(Ref<SceneObject> i_Object, Vec3 i_To, float i_Height, float i_Seconds) {
    return arc(*i_Object, k_Position, i_To, i_Height, i_Seconds);
}

Tween MoveLocal(Ref<SceneObject> i_Object, Vec3 i_To, float i_Seconds) {
    return arc(*i_Object, k_LocalPosition, i_To, 0, i_Seconds);
}

Tween MoveLocalX(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_LocalPosition, 0, i_To, i_Seconds);
}

Tween MoveLocalY(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_LocalPosition, 1, i_To, i_Seconds);
}

Tween MoveLocalZ(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_LocalPosition, 2, i_To, i_Seconds);
}

Tween JumpLocal(Ref<SceneObject> i_Object, Vec3 i_To, float i_Height, float i_Seconds) {
    return arc(*i_Object, k_LocalPosition, i_To, i_Height, i_Seconds);
}

// Hands on the angles as given, so that a relative turn may exceed a full circle.
Tween Rotate(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds) {
    return turn(*i_Object, k_Rotation, Euler(i_Euler), i_Euler, i_Seconds);
}

// The angles come from the quaternion, so whole turns are lost even when the tween is relative.
Tween Rotate(Ref<SceneObject> i_Object, Quat i_To, float i_Seconds) {
    return turn(*i_Object, k_Rotation, i_To, ToEuler(i_To), i_Seconds);
}

Tween RotateBy(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds) {
    return turnBy(*i_Object, k_Rotation, i_Euler, i_Seconds);
}

Tween RotateLocal(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds) {
    return turn(*i_Object, k_LocalRotation, Euler(i_Euler), i_Euler, i_Seconds);
}

Tween RotateLocal(Ref<SceneObject> i_Object, Quat i_To, float i_Seconds) {
    return turn(*i_Object, k_LocalRotation, i_To, ToEuler(i_To), i_Seconds);
}

Tween RotateLocalBy(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds) {
    return turnBy(*i_Object, k_LocalRotation, i_Euler, i_Seconds);
}

Tween Scale(Ref<SceneObject> i_Object, Vec3 i_To, float i_Seconds) {
    return arc(*i_Object, k_Scale, i_To, 0, i_Seconds);
}

Tween Scale(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return Scale(i_Object, Vec3(i_To), i_Seconds);
}

Tween ScaleX(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_Scale, 0, i_To, i_Seconds);
}

Tween ScaleY(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_Scale, 1, i_To, i_Seconds);
}

Tween ScaleZ(Ref<SceneObject> i_Object, float i_To, float i_Seconds) {
    return slideAxis(*i_Object, k_Scale, 2, i_To, i_Seconds);
}

// Offsets are added to the scale, not multiplied: a punch of 0.2 on a scale of 1 first peaks at
// 1.2.
Tween PunchScale(Ref<SceneObject> i_Object, Vec3 i_Punch, float i_Seconds, int i_Vibrato, float i_Elasticity) {
    return wobble(*i_Object, k_Scale, punchOffsets(i_Punch, i_Seconds, i_Vibrato, i_Elasticity), i_Seconds);
}

// Works on the local position, so the object still follows a parent that moves meanwhile.
Tween PunchPosition(Ref<SceneObject> i_Object, Vec3 i_Punch, float i_Seconds, int i_Vibrato, float i_Elasticity) {
    return wobble(*i_Object, k_LocalPosition, punchOffsets(i_Punch, i_Seconds, i_Vibrato, i_Elasticity), i_Seconds);
}

Tween PunchRotation(Ref<SceneObject> i_Object, Vec3 i_Punch, float i_Seconds, int i_Vibrato, float i_Elasticity) {
    return wobble(*i_Object, k_LocalRotation, punchOffsets(i_Punch, i_Seconds, i_Vibrato, i_Elasticity), i_Seconds);
}

// Strength applies to each axis separately, and a component of 0 keeps that axis still.
Tween ShakePosition(Ref<SceneObject> i_Object, Vec3 i_Strength, float i_Seconds, int i_Vibrato, float i_Randomness) {
    return wobble(*i_Object, k_LocalPosition, shakeOffsets(i_Strength, i_Seconds, i_Vibrato, i_Randomness), i_Seconds);
}

Tween ShakeRotation(Ref<SceneObject> i_Object, Vec3 i_Strength, float i_Seconds, int i_Vibrato, float i_Randomness) {
    return wobble(*i_Object, k_LocalRotation, shakeOffsets(i_Strength, i_Seconds, i_Vibrato, i_Randomness), i_Seconds);
}

} // namespace Engine::Tweens
