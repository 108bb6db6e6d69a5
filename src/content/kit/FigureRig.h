#pragma once

#include "engine/animation/Avatar.h"
#include "framework/Game.h"

#include <string>
#include <vector>

/// The one skeleton that everybody shares. "Figure space" has its origin on the floor between the feet, +x to the
/// figure's right, +y up and +z ahead, in metres. At rest no bone is rotated and the limbs hang straight down.
namespace Cellblock::FigureRig {

inline constexpr float k_Height = 1.8f;

// Joints at rest in figure space; for a pair, the right one.
inline constexpr Vec3 k_Hips{0, 0.62f, 0};
inline constexpr Vec3 k_Waist{0, 0.74f, 0};
inline constexpr Vec3 k_Neck{0, 1.2f, 0};
inline constexpr Vec3 k_Shoulder{0.28f, 1.07f, 0};
inline constexpr Vec3 k_Elbow{0.28f, 0.82f, 0};
inline constexpr Vec3 k_Hand{0.28f, 0.54f, 0}; ///< the middle of the ball, 0.53 from the shoulder
inline constexpr Vec3 k_HipJoint{0.12f, 0.6f, 0};
inline constexpr Vec3 k_Knee{0.12f, 0.35f, 0};
inline constexpr Vec3 k_Ankle{0.12f, 0.1f, 0};

// The body around them.
inline constexpr Vec3 k_HeadCentre{0, 1.48f, 0.01f};
inline constexpr Vec3 k_HeadRadii{0.315f, 0.29f, 0.285f};
inline constexpr Vec3 k_Mouth{0, 1.355f, 0.28f};
inline constexpr Vec3 k_Brow{0.12f, 1.635f, 0.24f};
inline constexpr float k_EyeHeight = 1.51f;
inline constexpr float k_BodyHalfWidth = 0.25f;
inline constexpr float k_BodyHalfDepth = 0.2f;
inline constexpr float k_HandRadius = 0.088f;
/// How a held thing is turned in the hand: its +y leaves the fist by the thumb, its +z carries on from the forearm.
inline constexpr Vec3 k_GripAngles{90, 0, 0};

/// The small bones of the face and the forefingers, numbered on from the avatar's.
enum class eDetailBone {
    Lids = k_BoneCount,
    Eyes,
    Pupils,
    LeftBrow,
    RightBrow,
    MouthCorners,
    Jaw,
    LeftFinger,
    RightFinger,
};

struct Joint {
    std::string Name;
    int Parent; ///< -1 for the hips
    Vec3 Position; ///< at rest, in figure space
};

/// Every bone, indexed by eBone and eDetailBone; parents come first.
const std::vector<Joint>& Joints();
/// Where a bone rests relative to its parent.
Vec3 RestOffset(int i_Bone);
/// The scale of the eyes' bones from 0 (shut) through 1 to staring.
Vec3 EyeScale(float i_Opening);

// Masks for animator layers.
inline const std::vector<std::string> k_UpperBody{"Spine"};
inline const std::vector<std::string> k_BothArms{"LeftUpperArm", "RightUpperArm"};
inline const std::vector<std::string> k_LeftArm{"LeftUpperArm"};
inline const std::vector<std::string> k_RightArm{"RightUpperArm"};
inline const std::vector<std::string> k_HeadOnly{"Head"};

} // namespace Cellblock::FigureRig
