/*
 * Describes a figure's stance in a few values and turns two such stances into bone rotations. The
 * setters change a copy and return it, so calls can be chained and a shared pose is never altered.
 * Towards blends the trunk first, then has solveBetween work out each limb against the chest or
 * the pelvis. A limb either reaches for a point in the figure's space or swings by angles, and
 * solve handles both. Sideways values of swings and joint directions count outwards, and solve
 * applies the side.
 */
#include "content/kit/FigurePose.h"

#include "engine/animation/Limb.h"

namespace Cellblock {
namespace {

using namespace FigureRig;

constexpr Vec3 k_Mirror{-1, 1, 1};

/// Limbs are numbered left, right, left, right.
float sideOf(int i_Limb) {
    return i_Limb % 2 == 0 ? -1.f : 1.f;
}

/// The rotation of a bone that hangs down at rest and now runs along the direction.
Quat boneAlong(Vec3 i_Direction, Vec3 i_Right) {
    // At rest a bone's up axis points back along it, so a direction straight down with i_Right
    // along x gives no rotation. i_Right must not be parallel to the direction, or the cross
    // product vanishes.
    const Vec3 up = -Normalized(i_Direction);
    return LookRotation(Cross(i_Right, up), up);
}

Expression mix(const Expression& i_From, const Expression& i_To, float i_Factor) {
    const auto blend = [&](float Expression::*i_Field) { return Lerp(i_From.*i_Field, i_To.*i_Field, i_Factor); };
    // The order has to match the order of the fields in Expression.
    return {blend(&Expression::Smile), blend(&Expression::Mouth), blend(&Expression::Eyes),
            blend(&Expression::BrowLift), blend(&Expression::Frown)};
}

} // namespace

FigurePose FigurePose::Crouch(float i_Metres) const {
    FigurePose pose = *this;
    pose.m_HipsOffset.y = -i_Metres;
    return pose;
}

FigurePose FigurePose::Shift(float i_Right, float i_Ahead) const {
    FigurePose pose = *this;
    // Keeps the height that Crouch set, and Crouch touches nothing but the height, so the two
    // combine in either order.
    pose.m_HipsOffset = {i_Right, m_HipsOffset.y, i_Ahead};
    return pose;
}

FigurePose FigurePose::Hips(float i_Tip, float i_Turn, float i_Lean) const {
    FigurePose pose = *this;
    // The sign is turned because a positive angle about z tips the body to its left, while a
    // positive lean goes right.
    pose.m_HipsAngles = {i_Tip, i_Turn, -i_Lean};
    return pose;
}

FigurePose FigurePose::Bend(float i_Bow, float i_Twist, float i_Lean) const {
    FigurePose pose = *this;
    pose.m_SpineAngles = {i_Bow, i_Twist, -i_Lean};
    return pose;
}

FigurePose FigurePose::Head(float i_Nod, float i_Turn, float i_Tilt) const {
    FigurePose pose = *this;
    pose.m_HeadAngles = {i_Nod, i_Turn, -i_Tilt};
    return pose;
}

FigurePose FigurePose::Face(const Expression& i_Expression) const {
    FigurePose pose = *this;
    pose.m_Face = i_Expression;
    return pose;
}

FigurePose FigurePose::Gaze(float i_Right, float i_Up) const {
    FigurePose pose = *this;
    pose.m_Gaze = {i_Right, i_Up};
    return pose;
}

FigurePose FigurePose::Hand(eHand i_Hand, Vec3 i_Point) const {
    FigurePose pose = *this;
    Limb& arm = pose.m_Limbs[static_cast<int>(i_Hand)];
    // The point belongs to the figure, not to the chest, so the hand stays where it is when the
    // trunk bends or crouches.
    arm.Reaches = true;
    arm.Point = i_Point;
    return pose;
}

FigurePose FigurePose::Hands(Vec3 i_RightPoint) const {
    return Hand(eHand::Right, i_RightPoint).Hand(eHand::Left, i_RightPoint * k_Mirror);
}

FigurePose FigurePose::Elbow(eHand i_Hand, Vec3 i_Direction) const {
    FigurePose pose = *this;
    // Given as for the right arm, with x outwards. It takes effect only while the hand reaches for
    // a point.
    pose.m_Limbs[static_cast<int>(i_Hand)].JointDirection = i_Direction;
    return pose;
}

FigurePose FigurePose::Arm(eHand i_Hand, float i_Forward, float i_Out, float i_Elbow, float i_Across) const {
    FigurePose pose = *this;
    Limb& arm = pose.m_Limbs[static_cast<int>(i_Hand)];
    // Grip is kept: a hand that was given a rotation holds it while the arm swings.
    arm.Reaches = false;
    arm.Swing = {i_Forward, i_Out, i_Across};
    arm.Fold = i_Elbow;
    return pose;
}

FigurePose FigurePose::Arms(float i_Forward, float i_Out, float i_Elbow, float i_Across) const {
    return Arm(eHand::Left, i_Forward, i_Out, i_Elbow, i_Across).Arm(eHand::Right, i_Forward, i_Out, i_Elbow, i_Across);
}

FigurePose FigurePose::Grip(eHand i_Hand, Vec3 i_Angles) const {
    FigurePose pose = *this;
    // Chosen so that the hand's rotation times the grip angles gives i_Angles, which is thus the
    // rotation of the held thing and not of the hand. Passing k_GripAngles itself leaves the hand
    // unturned.
    pose.m_Limbs[static_cast<int>(i_Hand)].EndRotation = Euler(i_Angles) * Inverse(Euler(k_GripAngles));
    return pose;
}

FigurePose FigurePose::Finger(eHand i_Hand, float i_Amount) const {
    FigurePose pose = *this;
    pose.m_Fingers[static_cast<int>(i_Hand)] = i_Amount;
    return pose;
}

FigurePose FigurePose::Foot(eFoot i_Foot, Vec3 i_Point, float i_ToesDown, float i_ToesOut) const {
    FigurePose pose = *this;
    const int leg = LeftLeg + static_cast<int>(i_Foot);
    pose.m_Limbs[leg] = plantedLeg(sideOf(leg), i_Point, i_ToesDown, i_ToesOut);
    return pose;
}

FigurePose FigurePose::Feet(Vec3 i_RightPoint, float i_ToesDown, float i_ToesOut) const {
    return Foot(eFoot::Right, i_RightPoint, i_ToesDown, i_ToesOut)
        .Foot(eFoot::Left, i_RightPoint * k_Mirror, i_ToesDown, i_ToesOut);
}

FigurePose FigurePose::Leg(eFoot i_Foot, float i_Forward, float i_Out, float i_Knee) const {
    FigurePose pose = *this;
    // Starts from an empty limb, because a foot planted earlier has left a target and a rotation
    // that would override the swing.
    Limb& leg = pose.m_Limbs[LeftLeg + static_cast<int>(i_Foot)] = {};
    leg.Swing = {i_Forward, i_Out, 0};
    leg.Fold = i_Knee;
    return pose;
}

FigurePose FigurePose::Legs(float i_Forward, float i_Out, float i_Knee) const {
    return Leg(eFoot::Left, i_Forward, i_Out, i_Knee).Leg(eFoot::Right, i_Forward, i_Out, i_Knee);
}

FigurePose FigurePose::Mirrored() const {
    FigurePose pose = *this;
    pose.m_HipsOffset *= k_Mirror;
    // A mirror across x keeps the tip about x and reverses turn and lean, so angles take the
    // opposite signs to points.
    for (Vec3* angles : {&pose.m_HipsAngles, &pose.m_SpineAngles, &pose.m_HeadAngles}) *angles *= -k_Mirror;
    pose.m_Gaze.x = -m_Gaze.x;
    std::swap(pose.m_Fingers[0], pose.m_Fingers[1]);
    for (int i = 0; i < LimbCount; ++i) {
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3. The source is this pose, not the
        // copy, whose partner may already be overwritten. Swing, Fold and JointDirection need no
        // change, as they do not depend on the side.
        Limb& limb = pose.m_Limbs[i] = m_Limbs[i ^ 1];
        limb.Point *= k_Mirror;
        if (!limb.EndRotation) continue;
        limb.EndRotation->y = -limb.EndRotation->y;
        limb.EndRotation->z = -limb.EndRotation->z;
    }
    return pose;
}

FigurePose FigurePose::Breathing(float i_Breath) const {
    FigurePose pose = *this;
    // A breath of 1 leaves the hips at the posed height and 0 lowers them by 0.005, so breathing
    // in does not pull planted legs longer.
    pose.m_HipsOffset.y += 0.005f * (i_Breath - 1);
    pose.m_SpineAngles.x -= 1.8f * i_Breath;
    pose.m_HeadAngles.x += 0.8f * i_Breath;
    // Swing is read only for arms that do not reach, so a hand set on a point stays there through
    // the breath.
    for (const eLimb arm : {LeftArm, RightArm}) pose.m_Limbs[arm].Swing.y += 2 * i_Breath;
    return pose;
}

FigurePose::Bones FigurePose::Towards(const FigurePose& i_Other, float i_Factor) const {
    Bones bones;
    // Unclamped, so a factor such as 1.1 carries the body past the other pose.
    bones.HipsPosition = k_Hips + LerpUnclamped(m_HipsOffset, i_Other.m_HipsOffset, i_Factor);
    const Quat hips = Euler(LerpUnclamped(m_HipsAngles, i_Other.m_HipsAngles, i_Factor));
    const Quat spine = Euler(LerpUnclamped(m_SpineAngles, i_Other.m_SpineAngles, i_Factor));
    bones.Rotations = {hips, spine, Euler(LerpUnclamped(m_HeadAngles, i_Other.m_HeadAngles, i_Factor))};

    const Pose pelvis{bones.HipsPosition, hips};
    // The chest turns about the waist, which itself moves with the hips. Its rotation is the
    // product of both, while the spine is stored relative to the hips.
    const Pose chest{bones.HipsPosition + hips * (k_Waist - k_Hips), hips * spine};
    // Each limb fills three rotations in a row from LeftUpperArm, so eLimb and eBone must list the
    // limbs in the same order. The left leg, limb 2, starts six places on.
    for (int i = 0; i < LimbCount; ++i)
        std::ranges::copy(solveBetween(i, m_Limbs[i], i_Other.m_Limbs[i], i_Factor, i < LeftLeg ? chest : pelvis),
                          bones.Rotations.begin() + static_cast<int>(eBone::LeftUpperArm) + 3 * i);

    // Face, gaze and fingers use the plain Lerp, so a factor beyond 1 overshoots in the body
    // alone.
    bones.Face = mix(m_Face, i_Other.m_Face, i_Factor);
    bones.Gaze = Lerp(m_Gaze, i_Other.m_Gaze, i_Factor);
    for (int i = 0; i < 2; ++i) bones.Fingers[i] = Lerp(m_Fingers[i], i_Other.m_Fingers[i], i_Factor);
    return bones;
}

FigurePose::Limb FigurePose::restingArm() {
    Limb arm;
    arm.JointDirection = {0.7f, -0.6f, -0.45f};
    arm.Swing = {-3, 13, 0};
    arm.Fold = 16;
    return arm;
}

FigurePose::Limb FigurePose::plantedLeg(float i_Side, Vec3 i_Sole, float i_ToesDown, float i_ToesOut) {
    // The shoe rolls over its toe or its heel, never through the floor.
    const Vec3 pivot{0, 0, i_ToesDown > 0 ? 0.14f : -0.05f};
    const Quat heading = Euler(0, i_Side * i_ToesOut, 0);
    Limb leg;
    leg.Reaches = true;
    leg.EndRotation = heading * Euler(i_ToesDown, 0, 0);
    // Finds the ankle from the sole. The pivot lies on the floor and stays put while the foot
    // turns about it: toes down, the ball 0.14 ahead holds and the heel rises. At 0 degrees the
    // pivot cancels out, so changing from heel to toe causes no jump.
    leg.Point = i_Sole + heading * pivot + *leg.EndRotation * (Vec3(0, k_Ankle.y, 0) - pivot);
    leg.JointDirection = {std::sin(i_ToesOut * k_DegToRad), 0.3f, 1};
    return leg;
}

FigurePose::LimbRotations FigurePose::solve(int i_Index, const Limb& i_Limb, const Pose& i_Trunk) {
    const float side = sideOf(i_Index);
    // Elbows fold the forearm forwards and knees fold the shin backwards, so the same positive
    // Fold needs opposite signs.
    const float foldSense = i_Index < LeftLeg ? -1.f : 1.f;
    LimbRotations rotations;
    auto& [upper, lower, end] = rotations;
    if (i_Limb.Reaches) {
        const int first = static_cast<int>(eBone::LeftUpperArm) + 3 * i_Index;
        const Vec3 root = RestOffset(first);
        // The solver works in the trunk's own frame, in which the shoulder or hip sits at its rest
        // offset.
        const Vec3 target = Inverse(i_Trunk.Rotation) * (i_Limb.Point - i_Trunk.Position);
        const LimbSolution limb = SolveLimb(root, -RestOffset(first + 1).y, -RestOffset(first + 2).y, target,
                                            i_Limb.JointDirection * Vec3(side, 1, 1));
        // Reversing the hinge would turn a bone half round its own length, so arms and legs need
        // the sign that matches their fold.
        upper = boneAlong(limb.Middle - root, limb.Hinge * foldSense);
        lower = Inverse(upper) * boneAlong(limb.End - limb.Middle, limb.Hinge * foldSense);
    } else {
        upper = Euler(-i_Limb.Swing.x, -side * i_Limb.Swing.z, side * i_Limb.Swing.y);
        lower = Euler(foldSense * i_Limb.Fold, 0, 0);
    }
    // EndRotation is in the figure's space, so the turn of trunk and limb is taken out first. This
    // keeps a sole flat on the floor however the knee bends.
    if (i_Limb.EndRotation) end = Inverse(i_Trunk.Rotation * upper * lower) * *i_Limb.EndRotation;
    return rotations;
}

FigurePose::LimbRotations FigurePose::solveBetween(int i_Index, Limb i_From, Limb i_To, float i_Factor,
                                                   const Pose& i_Trunk) {
    if (i_Factor == 0) return solve(i_Index, i_From, i_Trunk);
    // Two limbs that are posed in the same way meet on the way; otherwise only their results can be blended.
    if (i_From.Reaches == i_To.Reaches) {
        // Both copies get the same blended target, so a hand moves in a straight line between its
        // points. Afterwards the two solutions can differ only in the hand or foot, which the last
        // loop blends.
        i_From.Point = i_To.Point = LerpUnclamped(i_From.Point, i_To.Point, i_Factor);
        i_From.JointDirection = i_To.JointDirection = Lerp(i_From.JointDirection, i_To.JointDirection, i_Factor);
        i_From.Swing = i_To.Swing = LerpUnclamped(i_From.Swing, i_To.Swing, i_Factor);
        // An overshoot must not bend a joint the wrong way: from 20 to 0 at a factor of 1.1 the
        // fold would be -2, and is held at 0.
        i_From.Fold = i_To.Fold = std::max(LerpUnclamped(i_From.Fold, i_To.Fold, i_Factor), 0.f);
    }
    LimbRotations rotations = solve(i_Index, i_From, i_Trunk);
    const LimbRotations goal = solve(i_Index, i_To, i_Trunk);
    for (int i = 0; i < 3; ++i) rotations[i] = SlerpUnclamped(rotations[i], goal[i], i_Factor);
    return rotations;
}

} // namespace Cellblock
