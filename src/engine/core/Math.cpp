/*
 * Provides the engine's interpolation, vector, angle and rotation functions on top of glm, with
 * the private templates serving several vector sizes. A vector too short to have a direction
 * normalizes to zero, and the rotation functions test for that before they use an axis. Callers
 * pass and get degrees; radians stay inside. Euler and ToEuler share one order of axes and must
 * change together.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float k_Tiny = 1e-5f;

template <class V>
V normalized(V i_Vector) {
    const float length = glm::length(i_Vector);
    return length > k_Tiny ? i_Vector / length : V(0);
}

template <class V>
V clampLength(V i_Vector, float i_Max) {
    const float length = glm::length(i_Vector);
    return length > i_Max && length > 0 ? i_Vector * (i_Max / length) : i_Vector;
}

template <class V>
V moveTowards(V i_From, V i_To, float i_MaxStep) {
    const float distance = glm::length(i_To - i_From);
    // A negative step moves away from the goal; the test for 0 keeps it from dividing by no
    // distance.
    return distance == 0 || distance <= i_MaxStep ? i_To : i_From + (i_To - i_From) * (i_MaxStep / distance);
}

// Solves a critically damped spring exactly for the time step, so two half steps end where a whole
// one does, bar rounding. The caller keeps the velocity between calls. From 0 to 10 at rest, with
// smooth time 1 and delta 0.5, omega is 2 and decay 0.368; the result is 2.64 and the velocity
// 7.36.
template <class V>
V smoothDamp(V i_From, V i_To, V& io_Velocity, float i_SmoothTime, float i_Delta) {
    // The floor keeps a smooth time of 0 from dividing by zero.
    const float omega = 2 / std::max(i_SmoothTime, 1e-4f);
    const float decay = std::exp(-omega * i_Delta);
    const V offset = i_From - i_To;
    const V drift = (io_Velocity + offset * omega) * i_Delta;
    io_Velocity = (io_Velocity - drift * omega) * decay;
    return i_To + (offset + drift) * decay;
}

Vec3 anyPerpendicular(Vec3 i_Unit) {
    // Crossing with a nearly parallel axis would give almost nothing, so a steep vector is crossed
    // with k_Right instead.
    return Normalized(Cross(std::abs(i_Unit.y) < 0.9f ? k_Up : k_Right, i_Unit));
}

float wrapDegrees(double i_Radians) {
    const auto degrees = float(i_Radians * (180 / 3.14159265358979323846));
    // A rounding error of -0.00005 degrees reads 0 instead of almost 360.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

} // namespace

bool Bounds::Contains(Vec3 i_Point) const {
    return Overlaps({i_Point, i_Point});
}

bool Bounds::Overlaps(const Bounds& i_Other) const {
    // Touching counts as overlapping, and so Contains accepts a point on the border.
    return glm::all(glm::lessThanEqual(Min, i_Other.Max)) && glm::all(glm::lessThanEqual(i_Other.Min, Max));
}

void Bounds::Include(Vec3 i_Point) {
    Min = glm::min(Min, i_Point);
    Max = glm::max(Max, i_Point);
}

Bounds Bounds::Transformed(const Mat4& i_Matrix) const {
    const Vec3 center(i_Matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Each axis adds its absolute reach, so the new box encloses every turned corner. A cube with
    // half size 1, turned 45 degrees about y, reaches 1.414 along x and z. The matrix must be
    // affine, as w is dropped.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(i_Matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

std::optional<float> Plane::Intersect(const Ray& i_Ray) const {
    const float approach = Dot(Normal, i_Ray.Direction);
    // A ray almost parallel to the plane misses it, even when it lies within it.
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // The distance counts in lengths of Direction; the length of Normal cancels out.
    const float distance = Dot(Normal, Point - i_Ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

float Round(float i_Value) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(i_Value);
}
int RoundToInt(double i_Value) {
    return int(std::lrint(i_Value));
}

bool Approximately(float i_A, float i_B) {
    // The tolerance is relative: near 1000 it is 0.001, and nothing but 0 itself matches 0.
    return std::abs(i_A - i_B) <= 1e-6f * std::max(std::abs(i_A), std::abs(i_B));
}

float Repeat(float i_Value, float i_Length) {
    if (i_Length == 0) return 0;
    // Rounding down keeps negatives in range: -30 with length 360 gives 330.
    const float wrapped = i_Value - std::floor(i_Value / i_Length) * i_Length;
    // A tiny negative value can round to the length itself, which must not be returned.
    return wrapped >= 0 && wrapped < i_Length ? wrapped : 0;
}

float PingPong(float i_Value, float i_Length) {
    // With length 3, a value of 4 gives 2 on the way back, and 7 gives 1 on the next way up.
    return i_Length - std::abs(Repeat(i_Value, 2 * i_Length) - i_Length);
}

float DeltaAngle(float i_From, float i_To) {
    const float turn = Repeat(i_To - i_From, 360);
    // From 350 to 10 the turn is 20, not -340. A half turn always comes out as +180.
    return turn > 180 ? turn - 360 : turn;
}

float Lerp(float i_From, float i_To, float i_T) {
    return LerpUnclamped(i_From, i_To, Clamp01(i_T));
}
Vec2 Lerp(Vec2 i_From, Vec2 i_To, float i_T) {
    return LerpUnclamped(i_From, i_To, Clamp01(i_T));
}
Vec3 Lerp(Vec3 i_From, Vec3 i_To, float i_T) {
    return LerpUnclamped(i_From, i_To, Clamp01(i_T));
}
Color Lerp(Color i_From, Color i_To, float i_T) {
    return LerpUnclamped(i_From, i_To, Clamp01(i_T));
}

Quat Lerp(Quat i_From, Quat i_To, float i_T) {
    const float t = Clamp01(i_T);
    // A quaternion and its negative are the same rotation; flipping the end when the dot is
    // negative takes the shorter way.
    return glm::normalize(i_From * (1 - t) + i_To * (glm::dot(i_From, i_To) < 0 ? -t : t));
}

Quat Slerp(Quat i_From, Quat i_To, float i_T) {
    return SlerpUnclamped(i_From, i_To, Clamp01(i_T));
}
float LerpAngle(float i_From, float i_To, float i_T) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return i_From + DeltaAngle(i_From, i_To) * Clamp01(i_T);
}

// A factor of 1 gives the end exactly, which the sum alone does not.
float LerpUnclamped(float i_From, float i_To, float i_T) {
    return i_T == 1 ? i_To : i_From + (i_To - i_From) * i_T;
}
Vec2 LerpUnclamped(Vec2 i_From, Vec2 i_To, float i_T) {
    return i_T == 1 ? i_To : i_From + (i_To - i_From) * i_T;
}
Vec3 LerpUnclamped(Vec3 i_From, Vec3 i_To, float i_T) {
    return i_T == 1 ? i_To : i_From + (i_To - i_From) * i_T;
}

Color LerpUnclamped(Color i_From, Color i_To, float i_T) {
    return {LerpUnclamped(i_From.r, i_To.r, i_T), LerpUnclamped(i_From.g, i_To.g, i_T),
            LerpUnclamped(i_From.b, i_To.b, i_T), LerpUnclamped(i_From.a, i_To.a, i_T)};
}

Quat SlerpUnclamped(Quat i_From, Quat i_To, float i_T) {
    return glm::normalize(glm::slerp(i_From, i_To, i_T));
}

float InverseLerp(float i_From, float i_To, float i_Value) {
    // Ends may be in falling order: from 10 to 0, the value 7.5 gives 0.25.
    return i_From == i_To ? 0 : Clamp01((i_Value - i_From) / (i_To - i_From));
}

float SmoothStep(float i_From, float i_To, float i_Value) {
    const float t = InverseLerp(i_From, i_To, i_Value);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float i_From, float i_To, float i_MaxStep) {
    return std::abs(i_To - i_From) <= i_MaxStep ? i_To : i_From + Sign(i_To - i_From) * i_MaxStep;
}

Vec2 MoveTowards(Vec2 i_From, Vec2 i_To, float i_MaxStep) {
    return moveTowards(i_From, i_To, i_MaxStep);
}
Vec3 MoveTowards(Vec3 i_From, Vec3 i_To, float i_MaxStep) {
    return moveTowards(i_From, i_To, i_MaxStep);
}

Quat RotateTowards(Quat i_From, Quat i_To, float i_MaxDegrees) {
    const float angle = Angle(i_From, i_To);
    // With 90 degrees to go and a limit of 30, the factor is a third.
    return angle == 0 || angle <= i_MaxDegrees ? i_To : SlerpUnclamped(i_From, i_To, i_MaxDegrees / angle);
}

float SmoothDamp(float i_From, float i_To, float& io_Velocity, float i_SmoothTime, float i_Delta) {
    return smoothDamp(i_From, i_To, io_Velocity, i_SmoothTime, i_Delta);
}

Vec3 SmoothDamp(Vec3 i_From, Vec3 i_To, Vec3& io_Velocity, float i_SmoothTime, float i_Delta) {
    return smoothDamp(i_From, i_To, io_Velocity, i_SmoothTime, i_Delta);
}

float Length(Vec2 i_Vector) {
    return glm::length(i_Vector);
}
float Length(Vec3 i_Vector) {
    return glm::length(i_Vector);
}
float Distance(Vec2 i_A, Vec2 i_B) {
    return glm::distance(i_A, i_B);
}
float Distance(Vec3 i_A, Vec3 i_B) {
    return glm::distance(i_A, i_B);
}
float Dot(Vec2 i_A, Vec2 i_B) {
    return glm::dot(i_A, i_B);
}
float Dot(Vec3 i_A, Vec3 i_B) {
    return glm::dot(i_A, i_B);
}
Vec3 Cross(Vec3 i_A, Vec3 i_B) {
    return glm::cross(i_A, i_B);
}
Vec2 Normalized(Vec2 i_Vector) {
    return normalized(i_Vector);
}
Vec3 Normalized(Vec3 i_Vector) {
    return normalized(i_Vector);
}
Vec2 ClampLength(Vec2 i_Vector, float i_Max) {
    return clampLength(i_Vector, i_Max);
}
Vec3 ClampLength(Vec3 i_Vector, float i_Max) {
    return clampLength(i_Vector, i_Max);
}

Vec3 ProjectOnPlane(Vec3 i_Vector, Vec3 i_Normal) {
    const Vec3 normal = Normalized(i_Normal);
    // Taking out the part along the normal needs unit length; a zero normal leaves the vector
    // unchanged.
    return i_Vector - normal * Dot(i_Vector, normal);
}

Vec3 SafeDivide(Vec3 i_Vector, Vec3 i_Divisor) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) {
        // Axes are tested one by one, so a zero divisor on one does not spoil the others.
        if (std::abs(i_Divisor[axis]) > 1e-12f) result[axis] = i_Vector[axis] / i_Divisor[axis];
    }
    return result;
}

float Angle(Vec2 i_A, Vec2 i_B) {
    return Angle(Vec3(i_A, 0), Vec3(i_B, 0));
}

float Angle(Vec3 i_A, Vec3 i_B) {
    const Vec3 a = Normalized(i_A), b = Normalized(i_B);
    if (a == Vec3(0) || b == Vec3(0)) return 0;
    // Unlike the arc cosine of the dot product, this stays precise near 0 and 180 degrees.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * k_RadToDeg;
}

float Angle(Quat i_A, Quat i_B) {
    const Quat turn = Inverse(i_A) * i_B;
    const float sine = Length(Vec3(turn.x, turn.y, turn.z));
    // A unit quaternion holds half its angle, hence the doubling. The absolute w picks the shorter
    // way, at most 180 degrees.
    return sine < 1e-6f ? 0 : 2 * std::atan2(sine, std::abs(turn.w)) * k_RadToDeg;
}

float SignedAngle(Vec2 i_From, Vec2 i_To) {
    return SignedAngle(Vec3(i_From, 0), Vec3(i_To, 0), k_Forward);
}

float SignedAngle(Vec3 i_From, Vec3 i_To, Vec3 i_Axis) {
    // The axis decides just the sign; the angle is not measured around it.
    return Angle(i_From, i_To) * Sign(Dot(i_Axis, Cross(i_From, i_To)));
}

Quat Euler(Vec3 i_Degrees) {
    const Vec3 radians = i_Degrees * k_DegToRad;
    // The rightmost factor acts first: z, then x, then y.
    return glm::angleAxis(radians.y, k_Up) * glm::angleAxis(radians.x, k_Right) * glm::angleAxis(radians.z, k_Forward);
}

Quat Euler(float i_X, float i_Y, float i_Z) {
    return Euler({i_X, i_Y, i_Z});
}

Vec3 ToEuler(Quat i_Rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(i_Rotation)));
    // The third column is the turned forward axis, and this its horizontal length. As that is
    // never negative, pitch stays within 90 degrees of level: Euler(100, 0, 0) reads back as 80,
    // 180, 180.
    const double level = std::hypot(m[2].x, m[2].z);
    const double pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: all of it is given to the yaw.
    if (level < 1e-4) return {wrapDegrees(pitch), wrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(m[2].x, m[2].z)), wrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float i_Degrees, Vec3 i_Axis) {
    const Vec3 axis = Normalized(i_Axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(i_Degrees * k_DegToRad, axis);
}

Quat LookRotation(Vec3 i_Forward, Vec3 i_Up) {
    const Vec3 forward = Normalized(i_Forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(Cross(i_Up, forward));
    // When up runs along forward, no right side is defined, so the shortest turn is used.
    if (right == Vec3(0)) return FromToRotation(k_Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 i_From, Vec3 i_To) {
    const Vec3 from = Normalized(i_From), to = Normalized(i_To);
    if (from == Vec3(0) || to == Vec3(0)) return {};
    const float cosine = Dot(from, to);
    // For opposite vectors the formula below shrinks to zero; any perpendicular axis serves for
    // the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, anyPerpendicular(from));
    // This is the half-angle quaternion times a positive factor, which normalizing removes: at 90
    // degrees, 1 and a unit axis become 0.707 each.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Inverse(Quat i_Rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(i_Rotation);
}

Mat4 Compose(Vec3 i_Position, Quat i_Rotation, Vec3 i_Scale) {
    const glm::mat3 axes = glm::mat3_cast(i_Rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes; the
    // position comes last.
    return {Vec4(axes[0] * i_Scale.x, 0), Vec4(axes[1] * i_Scale.y, 0), Vec4(axes[2] * i_Scale.z, 0),
            Vec4(i_Position, 1)};
}

} // namespace Engine
