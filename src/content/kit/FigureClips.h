#pragma once

#include "content/kit/FigureClip.h"

/// Poses to start from.
namespace Cellblock::FigurePoses {

inline constexpr float k_SeatHeight = 0.4f; ///< metres
inline constexpr float k_SeatBehind = 0.3f; ///< metres from the figure's origin back to the middle of the seat

/// Hands on knees. From a seat higher than 0.3 the feet dangle.
FigurePose Seated(float i_SeatHeight = k_SeatHeight, float i_SeatBehind = k_SeatBehind);
/// On the back on a surface of that height, hips over the origin and head towards -z.
FigurePose Lying(float i_SurfaceHeight = 0);
FigurePose HandsOnHips();
FigurePose ArmsFolded();
/// Left foot ahead and fists up.
FigurePose Boxing();

} // namespace Cellblock::FigurePoses

/// The clips that many levels share, each made once.
namespace Cellblock::FigureClips {

// Loops
ClipPtr Idle();
ClipPtr Sit();
/// Ahead, with the right hand, sternly.
ClipPtr Point();
ClipPtr Cheer();
/// In fright.
ClipPtr Scream();
/// In anger, shaking a fist.
ClipPtr Shout();
ClipPtr Clap();
/// After losing.
ClipPtr Sulk();
/// A guard at his post, turning his head and shoulders from side to side.
ClipPtr LookAround();

// Played once
ClipPtr SitDown();
ClipPtr StandUp();
ClipPtr GetHit();
/// Onto the back; its root motion carries the figure half a metre further.
ClipPtr Fall();

// Phoning: the right hand takes the phone from the pocket ("EquipPhone" as it comes out) to the ear, talks, and puts it
// back ("PhoneToPocket" as it goes in).
ClipPtr TakeOutPhone();
/// A loop.
ClipPtr TalkOnPhone();
ClipPtr PocketPhone();

// To be finished by the level, with the events it waits on
/// Sends someone off: a look and a long point down to that hand's side and a little back, for 1.6 s, and back to ease.
FigureClip PointAside(eHand i_Hand);
inline constexpr float k_PointAsideHeld = 1.2f; ///< seconds: when the arm starts down again
/// Stoops for something on the floor half a metre ahead, a little to the left, and straightens with it in the left
/// fist, in 1.1 s.
FigureClip LiftWithLeftHand();
inline constexpr float k_LiftGrasp = 0.45f; ///< seconds: when the fist closes on it
/// A loop for the left arm alone: it hangs a little out from the side with something heavy in the fist, upright.
ClipPtr CarryInLeftHand();

} // namespace Cellblock::FigureClips
