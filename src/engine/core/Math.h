#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <optional>

/// Space is left-handed: +x right, +y up, +z forward, in metres. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat; ///< default-constructs to the identity
using Mat4 = glm::mat4; ///< default-constructs to the identity

inline constexpr float k_Pi = 3.14159265358979f;
inline constexpr float k_DegToRad = k_Pi / 180;
inline constexpr float k_RadToDeg = 180 / k_Pi;
inline constexpr Vec3 k_Right{1, 0, 0};
inline constexpr Vec3 k_Up{0, 1, 0};
inline constexpr Vec3 k_Forward{0, 0, 1};

/// A colour as it is authored: sRGB with straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB, as colour pickers write it.
    static constexpr Color Hex(std::uint32_t i_Rgb, float i_Alpha = 1) {
        return {float(i_Rgb >> 16 & 255) / 255, float(i_Rgb >> 8 & 255) / 255, float(i_Rgb & 255) / 255, i_Alpha};
    }
    /// Opaque white.
    static constexpr Color White() { return {1, 1, 1, 1}; }
    /// Opaque black.
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    /// Black with no alpha: nothing at all.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// The same colour with another alpha.
    constexpr Color WithAlpha(float i_Alpha) const { return {r, g, b, i_Alpha}; }
    /// Darker below 1, lighter above; alpha is kept.
    constexpr Color Shaded(float i_Factor) const { return {r * i_Factor, g * i_Factor, b * i_Factor, a}; }
    /// r, g, b and a as x, y, z and w.
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    /// Multiplies channel by channel, alpha too.
    constexpr Color operator*(const Color& i_By) const { return {r * i_By.r, g * i_By.g, b * i_By.b, a * i_By.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min, Max;

    /// Width and height; negative when the corners are swapped.
    Vec2 Size() const { return Max - Min; }
    /// The middle of the rectangle.
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    /// Whether the point lies inside or on the edge.
    bool Contains(Vec2 i_At) const { return i_At.x >= Min.x && i_At.y >= Min.y && i_At.x <= Max.x && i_At.y <= Max.y; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 Min, Max;

    /// The extent along each axis.
    Vec3 Size() const { return Max - Min; }
    /// The middle of the box.
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    /// Whether the point lies inside or on a face.
    bool Contains(Vec3 i_Point) const;
    /// Whether the boxes share a point; touching faces count.
    bool Overlaps(const Bounds& i_Other) const;
    /// Grows to hold the point.
    void Include(Vec3 i_Point);
    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Mat4& i_Matrix) const;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction = k_Forward; ///< of length 1

    /// The point that far along the ray.
    Vec3 At(float i_Distance) const { return Origin + Direction * i_Distance; }
};

struct Plane {
    Vec3 Normal = k_Up;
    Vec3 Point;

    /// How far along the ray it meets the plane; none when it runs beside it or away from it.
    std::optional<float> Intersect(const Ray& i_Ray) const;
};

/// A position and a rotation.
struct Pose {
    Vec3 Position;
    Quat Rotation;
};

/// The value, kept between the two limits.
constexpr float Clamp(float i_Value, float i_Min, float i_Max) {
    return i_Value < i_Min ? i_Min : i_Value > i_Max ? i_Max : i_Value;
}
/// The value, kept between 0 and 1.
constexpr float Clamp01(float i_Value) {
    return Clamp(i_Value, 0, 1);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float i_Value) {
    return i_Value >= 0 ? 1.f : -1.f;
}
/// Ties go to the even neighbour.
float Round(float i_Value);
/// The nearest whole number; ties go to the even one.
int RoundToInt(double i_Value);
/// Equal but for the last few bits.
bool Approximately(float i_A, float i_B);
/// Wraps into [0, length); 0 for a length of 0.
float Repeat(float i_Value, float i_Length);
/// Bounces between 0 and the length.
float PingPong(float i_Value, float i_Length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float i_From, float i_To);

/// Every Lerp clamps its factor; the unclamped forms overshoot.
float Lerp(float i_From, float i_To, float i_T);
Vec2 Lerp(Vec2 i_From, Vec2 i_To, float i_T);
Vec3 Lerp(Vec3 i_From, Vec3 i_To, float i_T);
Color Lerp(Color i_From, Color i_To, float i_T);
Quat Lerp(Quat i_From, Quat i_To, float i_T);
/// Turns along the shortest arc; the factor is clamped.
Quat Slerp(Quat i_From, Quat i_To, float i_T);
/// Goes the shorter way round, in degrees; the factor is clamped.
float LerpAngle(float i_From, float i_To, float i_T);
/// A factor outside [0, 1] goes past the ends; a factor of 1 gives the end exactly.
float LerpUnclamped(float i_From, float i_To, float i_T);
Vec2 LerpUnclamped(Vec2 i_From, Vec2 i_To, float i_T);
Vec3 LerpUnclamped(Vec3 i_From, Vec3 i_To, float i_T);
Color LerpUnclamped(Color i_From, Color i_To, float i_T);
/// Turns along the shortest arc, past the end for a factor above 1.
Quat SlerpUnclamped(Quat i_From, Quat i_To, float i_T);
/// Where the value lies in the range, clamped. The range may be reversed; equal ends give 0.
float InverseLerp(float i_From, float i_To, float i_Value);
/// From 0 to 1 across the range, easing at both ends.
float SmoothStep(float i_From, float i_To, float i_Value);

/// Steps towards the target without passing it.
float MoveTowards(float i_From, float i_To, float i_MaxStep);
Vec2 MoveTowards(Vec2 i_From, Vec2 i_To, float i_MaxStep);
Vec3 MoveTowards(Vec3 i_From, Vec3 i_To, float i_MaxStep);
/// Turns by at most the degrees towards the target, without passing it.
Quat RotateTowards(Quat i_From, Quat i_To, float i_MaxDegrees);
/// A critically damped spring that arrives in about the smooth time. The caller keeps the velocity.
float SmoothDamp(float i_From, float i_To, float& io_Velocity, float i_SmoothTime, float i_Delta);
Vec3 SmoothDamp(Vec3 i_From, Vec3 i_To, Vec3& io_Velocity, float i_SmoothTime, float i_Delta);

/// The vector's length.
float Length(Vec2 i_Vector);
float Length(Vec3 i_Vector);
/// The straight distance between two points.
float Distance(Vec2 i_A, Vec2 i_B);
float Distance(Vec3 i_A, Vec3 i_B);
/// The dot product.
float Dot(Vec2 i_A, Vec2 i_B);
float Dot(Vec3 i_A, Vec3 i_B);
/// The cross product, by the left-hand rule in this space: Cross(+x, +y) is +z.
Vec3 Cross(Vec3 i_A, Vec3 i_B);
/// A tiny vector normalises to zero.
Vec2 Normalized(Vec2 i_Vector);
Vec3 Normalized(Vec3 i_Vector);
/// The vector, shortened to the maximum length if it is longer.
Vec2 ClampLength(Vec2 i_Vector, float i_Max);
Vec3 ClampLength(Vec3 i_Vector, float i_Max);
/// The vector without its part along the plane's normal, which need not be of length 1.
Vec3 ProjectOnPlane(Vec3 i_Vector, Vec3 i_Normal);
/// Divides axis by axis, giving 0 where the divisor is 0.
Vec3 SafeDivide(Vec3 i_Vector, Vec3 i_Divisor);
/// The vector with its x replaced.
constexpr Vec3 WithX(Vec3 i_Vector, float i_X) {
    return {i_X, i_Vector.y, i_Vector.z};
}
/// The vector with its y replaced.
constexpr Vec3 WithY(Vec3 i_Vector, float i_Y) {
    return {i_Vector.x, i_Y, i_Vector.z};
}
/// The vector with its z replaced.
constexpr Vec3 WithZ(Vec3 i_Vector, float i_Z) {
    return {i_Vector.x, i_Vector.y, i_Z};
}

/// From 0 to 180; 0 when either vector is tiny.
float Angle(Vec2 i_A, Vec2 i_B);
float Angle(Vec3 i_A, Vec3 i_B);
float Angle(Quat i_A, Quat i_B);
/// Positive when the turn is anticlockwise.
float SignedAngle(Vec2 i_From, Vec2 i_To);
/// Positive when the turn has the sense of a positive rotation about the axis.
float SignedAngle(Vec3 i_From, Vec3 i_To, Vec3 i_Axis);

/// Applies z, then x, then y. A yaw (y) of 90 turns +z to +x; a pitch (x) of 90 turns +z down.
Quat Euler(Vec3 i_Degrees);
Quat Euler(float i_X, float i_Y, float i_Z);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat i_Rotation);
/// A turn by the degrees about the axis, which need not be of length 1; the identity for a zero axis.
Quat AngleAxis(float i_Degrees, Vec3 i_Axis);
/// Turns +z to the direction; the identity for a zero vector.
Quat LookRotation(Vec3 i_Forward, Vec3 i_Up = k_Up);
/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 i_From, Vec3 i_To);
/// The turn that undoes this one.
Quat Inverse(Quat i_Rotation);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 i_Position, Quat i_Rotation, Vec3 i_Scale);

} // namespace Engine
