#pragma once

#include "content/kit/FigureRig.h"

#include <array>

namespace Cellblock {

/// The figure's own left and right.
enum class eHand { Left, Right };
enum class eFoot { Left, Right };

struct Expression {
    float Smile = 0.5f; ///< -1 (miserable) to 1
    float Mouth = 0; ///< 0 (shut) to 1
    float Eyes = 1; ///< 0 (shut) to 1.25 (staring)
    float BrowLift = 0; ///< -1 to 1
    float Frown = 0; ///< -1 (worried) to 1 (angry)
};

namespace Faces {
inline constexpr Expression k_Calm{};
inline constexpr Expression k_Happy{1, 0.4f, 1, 0.5f, -0.15f};
inline constexpr Expression k_Joyful{1, 0.85f, 1.05f, 1, -0.3f};
inline constexpr Expression k_Sly{0.9f, 0, 0.62f, -0.4f, 0.55f};
inline constexpr Expression k_Focused{-0.1f, 0, 0.85f, -0.4f, 0.55f};
inline constexpr Expression k_Angry{-0.9f, 0, 0.8f, -0.7f, 1};
inline constexpr Expression k_Shouting{-0.5f, 1, 0.95f, -0.4f, 1};
inline constexpr Expression k_Straining{-0.6f, 0.35f, 0, -0.8f, 0.9f};
inline constexpr Expression k_Worried{-0.6f, 0, 1.05f, 0.4f, -0.9f};
inline constexpr Expression k_Scared{-0.8f, 1, 1.25f, 1, -0.9f};
inline constexpr Expression k_Surprised{0, 0.6f, 1.2f, 1, -0.2f};
inline constexpr Expression k_Sad{-1, 0, 0.7f, 0, -1};
inline constexpr Expression k_Hurt{-1, 0.6f, 0, 0, -1};
inline constexpr Expression k_Asleep{0.4f, 0, 0, 0, -0.3f};
} // namespace Faces

/// How a figure stands. The default is at ease; every method gives a changed copy, and sets its value outright.
/// Points are in figure space (see FigureRig.h: hips 0.62 high, shoulders 1.07, mouth 1.36, chest 0.2 deep, arms 0.53
/// long) and angles in degrees. Feet stay planted, and hands put at a point stay there, however the body moves.
///
///     const FigurePose pickUp = FigurePose().Crouch(0.25f).Bend(50).Hand(eHand::Right, {0.15f, 0.15f, 0.45f});
class FigurePose final {
public:
    /// Lowers the hips: 0.1 is springy, 0.3 a deep squat. Below 0 it jumps, and the feet are pulled along.
    FigurePose Crouch(float i_Metres) const;
    /// Moves the hips to the right and ahead.
    FigurePose Shift(float i_Right, float i_Ahead) const;
    /// Turns the whole body about the hips: tipping forwards (-90 lies on the back), to the right, leaning right.
    FigurePose Hips(float i_Tip, float i_Turn = 0, float i_Lean = 0) const;
    /// Turns the chest at the waist: bowing forwards, twisting to the right, leaning right.
    FigurePose Bend(float i_Bow, float i_Twist = 0, float i_Lean = 0) const;
    /// Turns the head on the chest: nodding down, to the right, tilting right.
    FigurePose Head(float i_Nod, float i_Turn = 0, float i_Tilt = 0) const;
    FigurePose Face(const Expression& i_Expression) const;
    /// Moves the pupils, each way from -1 to 1.
    FigurePose Gaze(float i_Right, float i_Up = 0) const;

    /// Puts the middle of a hand at a point, or as near as the arm reaches. From one such key to the next the hand
    /// goes in a straight line.
    FigurePose Hand(eHand i_Hand, Vec3 i_Point) const;
    /// The right hand at the point and the left at its mirror image.
    FigurePose Hands(Vec3 i_RightPoint) const;
    /// The direction in which a reaching arm's elbow sticks out, given as for the right arm: {1, 0, 0} is outwards.
    FigurePose Elbow(eHand i_Hand, Vec3 i_Direction) const;
    /// Poses an arm by angles, so that it goes with the chest and swings in arcs: raised forwards (90 is level, 180
    /// overhead), raised outwards, bent at the elbow, and then swung across the chest.
    FigurePose Arm(eHand i_Hand, float i_Forward, float i_Out, float i_Elbow, float i_Across = 0) const;
    FigurePose Arms(float i_Forward, float i_Out, float i_Elbow, float i_Across = 0) const;
    /// Gives what the hand holds these Euler angles in figure space: with none, a prop on the hand's anchor is upright
    /// and faces ahead. Without a grip the hand follows the forearm, and the prop is upright when that is level.
    FigurePose Grip(eHand i_Hand, Vec3 i_Angles = {}) const;
    /// Sticks the forefinger out.
    FigurePose Finger(eHand i_Hand, float i_Amount = 1) const;

    /// Puts the sole of a foot at a point (y 0 is on the floor; the feet start 0.135 to either side), with its toes
    /// tipped down and turned out by the angles.
    FigurePose Foot(eFoot i_Foot, Vec3 i_Point, float i_ToesDown = 0, float i_ToesOut = 8) const;
    FigurePose Feet(Vec3 i_RightPoint, float i_ToesDown = 0, float i_ToesOut = 8) const;
    /// Frees a leg from the floor and poses it by angles: raised forwards, raised outwards, bent at the knee.
    FigurePose Leg(eFoot i_Foot, float i_Forward, float i_Out, float i_Knee) const;
    FigurePose Legs(float i_Forward, float i_Out, float i_Knee) const;

    /// Left and right swapped.
    FigurePose Mirrored() const;
    /// The same pose with a breath drawn (1) or let out (-1).
    FigurePose Breathing(float i_Breath) const;

    /// What a pose comes to on the rig.
    struct Bones {
        Vec3 HipsPosition;
        std::array<Quat, k_BoneCount> Rotations; ///< local, by eBone
        Expression Face;
        Vec2 Gaze;
        std::array<float, 2> Fingers{};
    };
    /// The bones part of the way to another pose; the factor may overshoot.
    Bones Towards(const FigurePose& i_Other, float i_Factor) const;

private:
    /// Angles and directions are kept as for the right side; points are true.
    struct Limb {
        bool Reaches = false;
        Vec3 Point;
        Vec3 JointDirection;
        Vec3 Swing; ///< forward, out, across
        float Fold = 0;
        std::optional<Quat> EndRotation; ///< of the hand or foot, in figure space
    };
    enum eLimb { LeftArm, RightArm, LeftLeg, RightLeg, LimbCount };
    using LimbRotations = std::array<Quat, 3>;

    static Limb restingArm();
    static Limb plantedLeg(float i_Side, Vec3 i_Sole, float i_ToesDown, float i_ToesOut);
    static LimbRotations solve(int i_Index, const Limb& i_Limb, const Pose& i_Trunk);
    static LimbRotations solveBetween(int i_Index, Limb i_From, Limb i_To, float i_Factor, const Pose& i_Trunk);

    Vec3 m_HipsOffset{0, -0.004f, 0};
    Vec3 m_HipsAngles, m_SpineAngles, m_HeadAngles;
    std::array<Limb, LimbCount> m_Limbs{restingArm(), restingArm(), plantedLeg(-1, {-0.135f, 0, 0}, 0, 8),
                                        plantedLeg(1, {0.135f, 0, 0}, 0, 8)};
    Expression m_Face;
    Vec2 m_Gaze;
    std::array<float, 2> m_Fingers{};
};

} // namespace Cellblock
