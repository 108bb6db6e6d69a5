#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <span>

namespace Engine {
class SceneObject;
}

/// Starts and kills tweens. All durations are seconds. Nothing changes until the next tween update, a tween keeps
/// running on an inactive target and ends silently with a destroyed one, and a null target throws.
namespace Engine::Tweens {

// Objects. `Local` forms work in the parent's space, the others in the world.

/// Moves the object to a world position.
Tween Move(Ref<SceneObject> i_Object, Vec3 i_To, float i_Seconds);
/// Moves the object to a position in its parent's space.
Tween MoveLocal(Ref<SceneObject> i_Object, Vec3 i_To, float i_Seconds);
/// The one-axis forms leave the other axes free for other tweens.
Tween MoveX(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
Tween MoveY(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
Tween MoveZ(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
Tween MoveLocalX(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
Tween MoveLocalY(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
Tween MoveLocalZ(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
/// One arc that peaks `i_Height` above the middle of the straight line.
Tween Jump(Ref<SceneObject> i_Object, Vec3 i_To, float i_Height, float i_Seconds);
/// The same in the parent's space.
Tween JumpLocal(Ref<SceneObject> i_Object, Vec3 i_To, float i_Height, float i_Seconds);

/// Turns the shortest way. With `Relative`, Euler degrees are added to the present ones and may exceed a half turn.
Tween Rotate(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds);
Tween Rotate(Ref<SceneObject> i_Object, Quat i_To, float i_Seconds);
/// The same for the local rotation.
Tween RotateLocal(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds);
Tween RotateLocal(Ref<SceneObject> i_Object, Quat i_To, float i_Seconds);
/// Adds a turn of any size, in Euler degrees about the object's own axes, to its world rotation.
Tween RotateBy(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds);
/// The same, added to its local rotation, so that it follows a turning parent.
Tween RotateLocalBy(Ref<SceneObject> i_Object, Vec3 i_Euler, float i_Seconds);

/// Scales the object to a local scale; a number scales all three axes alike.
Tween Scale(Ref<SceneObject> i_Object, Vec3 i_To, float i_Seconds);
Tween Scale(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
/// Scales one local axis, leaving the others free for other tweens.
Tween ScaleX(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
Tween ScaleY(Ref<SceneObject> i_Object, float i_To, float i_Seconds);
Tween ScaleZ(Ref<SceneObject> i_Object, float i_To, float i_Seconds);

/// Swings the local value out by `i_Punch` and back, ever less, to end where it began. `i_Vibrato` is swings a
/// second; `i_Elasticity` (0..1) is how far it swings past the start on the way back.
Tween PunchScale(Ref<SceneObject> i_Object, Vec3 i_Punch, float i_Seconds, int i_Vibrato = 10, float i_Elasticity = 1);
/// The same for the local position, in metres.
Tween PunchPosition(Ref<SceneObject> i_Object, Vec3 i_Punch, float i_Seconds, int i_Vibrato = 10,
                    float i_Elasticity = 1);
/// The same for the local rotation, in Euler degrees.
Tween PunchRotation(Ref<SceneObject> i_Object, Vec3 i_Punch, float i_Seconds, int i_Vibrato = 10,
                    float i_Elasticity = 1);
/// Jolts the local value by up to `i_Strength` on each axis, fading out, to end where it began. Each jolt goes
/// against the last, give or take `i_Randomness` degrees.
Tween ShakePosition(Ref<SceneObject> i_Object, Vec3 i_Strength, float i_Seconds, int i_Vibrato = 10,
                    float i_Randomness = 90);
/// The same for the local rotation, in Euler degrees.
Tween ShakeRotation(Ref<SceneObject> i_Object, Vec3 i_Strength, float i_Seconds, int i_Vibrato = 10,
                    float i_Randomness = 90);

// Values: float, Vec2, Vec3, Vec4 or Color. The accessors are only called while `i_Target` lives.

namespace Detail {

Tween StartValue(Referable& i_Target, std::function<Vec4()> i_Get, std::function<void(const Vec4&)> i_Set, Vec4 i_To,
                 float i_Seconds);
Tween StartCall(Referable& i_Owner, float i_Seconds, std::function<void()> i_Callback);

inline Vec4 Pack(float i_Value) {
    return {i_Value, 0, 0, 0};
}
inline Vec4 Pack(Vec2 i_Value) {
    return {i_Value, 0, 0};
}
inline Vec4 Pack(Vec3 i_Value) {
    return {i_Value, 0};
}
inline Vec4 Pack(Vec4 i_Value) {
    return i_Value;
}
inline Vec4 Pack(const Color& i_Value) {
    return {i_Value.r, i_Value.g, i_Value.b, i_Value.a};
}

template <typename T>
T Unpack(const Vec4& i_Value) {
    if constexpr (std::is_same_v<T, float>)
        return i_Value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return Color{i_Value.x, i_Value.y, i_Value.z, i_Value.w};
    else
        return T(i_Value);
}

} // namespace Detail

/// Tweens whatever `i_Get()` reads and `i_Set(value)` writes.
template <typename TGet, typename TSet, typename T = std::decay_t<std::invoke_result_t<TGet>>>
Tween Value(Referable& i_Target, TGet i_Get, TSet i_Set, std::type_identity_t<T> i_To, float i_Seconds) {
    return Detail::StartValue(
        i_Target, [i_Get] { return Detail::Pack(i_Get()); },
        [i_Set](const Vec4& i_Value) { i_Set(Detail::Unpack<T>(i_Value)); }, Detail::Pack(i_To), i_Seconds);
}

/// Tweens a property: `Property(image, &Image::FillAmount, &Image::SetFillAmount, 1, 0.2f)`.
template <typename TTarget, typename TGet, typename TSet,
          typename T = std::decay_t<std::invoke_result_t<TGet, TTarget&>>>
Tween Property(TTarget& i_Target, TGet i_Get, TSet i_Set, std::type_identity_t<T> i_To, float i_Seconds) {
    return Value(
        i_Target, [&i_Target, i_Get]() -> T { return (i_Target.*i_Get)(); },
        [&i_Target, i_Set](const T& i_Value) { (i_Target.*i_Set)(i_Value); }, i_To, i_Seconds);
}

/// Tweens a field that lives as long as `i_Target`: `Field(*this, m_Power, 1, 0.5f)`.
template <typename T>
Tween Field(Referable& i_Target, T& i_Field, std::type_identity_t<T> i_To, float i_Seconds) {
    return Value(
        i_Target, [&i_Field] { return i_Field; }, [&i_Field](const T& i_Value) { i_Field = i_Value; }, i_To, i_Seconds);
}

/// Feeds `i_Set` the numbers from `i_From` to `i_To`.
template <typename TSet>
Tween Range(Referable& i_Target, float i_From, float i_To, float i_Seconds, TSet i_Set) {
    return Value(
        i_Target, [i_From] { return i_From; }, std::move(i_Set), i_To, i_Seconds);
}

// Time.

/// An empty sequence whose target is `i_Target`.
TweenSequence Sequence(Referable& i_Target);

/// A delayed call, in **real** time, of a lambda or a method of the owner. It is dropped if the owner is destroyed.
template <typename TOwner, typename TCallback>
Tween After(TOwner& i_Owner, float i_Seconds, TCallback i_Callback) {
    return Detail::StartCall(i_Owner, i_Seconds, BindTweenCallback(i_Owner, std::move(i_Callback)));
}
/// A delayed call with no owner: the callback must capture only values and `Ref`s.
Tween After(float i_Seconds, std::function<void()> i_Callback);

// Killing. With `i_Complete` each tween first jumps to its end; tweens started by its callbacks are spared.

/// Kills the tweens of an object or value target. Delayed calls have no target.
void KillTarget(const Referable& i_Target, bool i_Complete = false);
/// Kills every tween started with that id; an empty id matches none.
void KillId(const TweenId& i_Id, bool i_Complete = false);
/// Kills every tween and delayed call.
void KillAll(bool i_Complete = false);
/// Kills every tween and delayed call but those with one of the ids.
void KillAllExcept(std::span<const TweenId> i_Spared, bool i_Complete = false);

/// Whether `KillTarget` would find anything.
bool IsTweening(const Referable& i_Target);

} // namespace Engine::Tweens
