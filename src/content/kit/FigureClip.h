#pragma once

#include "content/kit/FigurePose.h"
#include "engine/animation/AnimationClip.h"

namespace Cellblock {

/// A clip for the figure, written as poses in time. Without a key at 0 it starts at ease; a loop returns to its first
/// pose by itself, and any other clip holds its last. Keep the result in a static, so that it is made once:
///
///     const FigurePose back = FigurePose().Bend(-5, 35).Hand(eHand::Right, {0.4f, 1.05f, -0.1f}).Face(Faces::k_Angry);
///     const FigurePose punch = back.Crouch(0.06f).Bend(12, -30).Hand(eHand::Right, {0.05f, 1.1f, 0.7f});
///     static const ClipPtr s_Punch = FigureClip(0.8f)
///                                        .Key(0.25f, back)
///                                        .Key(0.36f, punch, eEase::OutBack).Event(0.33f, "Hit")
///                                        .Key(0.8f, {});
class FigureClip final {
public:
    explicit FigureClip(float i_Length, eClipWrap i_Wrap = eClipWrap::Once) : m_Clip(i_Length, i_Wrap) {}

    /// A loop that holds a pose and breathes.
    static FigureClip Holding(const FigurePose& i_Pose, float i_BreathTime = 2.8f);
    /// A loop that goes from one pose to another and back.
    static FigureClip Swaying(float i_Length, const FigurePose& i_First, const FigurePose& i_Second);
    /// A loop worked out from its phase, which runs from 0 to 1.
    static FigureClip Cycle(float i_Length, const std::function<FigurePose(float i_Phase)>& i_PoseAt);

    /// Arrives at the pose at that time, by that ease. Keys come in time order.
    FigureClip& Key(float i_Time, const FigurePose& i_Pose, eEase i_Ease = eEase::InOutSine);
    /// Stays in the last key's pose until that time.
    FigureClip& Wait(float i_Until);
    FigureClip& Event(float i_Time, std::string i_Text);
    /// See AnimationClip::RootMotion.
    FigureClip& RootMotion(const ClipKeys<Vec3>& i_Keys);

    /// The finished clip, to which tracks for other objects can still be added.
    AnimationClip Bake() const;
    operator ClipPtr() const { return Bake(); }

private:
    AnimationClip m_Clip;
    ClipKeys<FigurePose> m_Keys;
};

} // namespace Cellblock
