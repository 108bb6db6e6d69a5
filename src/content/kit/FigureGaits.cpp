#include "content/kit/FigureGaits.h"

namespace Cellblock {
namespace {

/// One way of getting about. At phase 0 of each the right foot is under the body, so any two blend.
struct Gait {
    float Time; ///< seconds for two steps
    float Stride; ///< metres for two steps
    float Stance; ///< the share of the time that a foot is on the ground
    float Lift; ///< metres, of the swinging foot
    float Crouch; ///< metres, on average
    float Bob; ///< metres; above 0 the body is highest over the standing foot, below 0 in flight
    float Lean; ///< degrees
    float ArmSwing; ///< degrees each way
    float Elbow; ///< degrees
    Expression Face;
};

constexpr Expression k_Puffing{0.3f, 0.3f, 1, 0, 0.35f};
constexpr Gait k_Stroll{1, 0.62f, 0.58f, 0.05f, 0.018f, 0.01f, 1, 14, 16, Faces::k_Calm};
constexpr Gait k_Walk{0.74f, 0.98f, 0.52f, 0.09f, 0.025f, 0.021f, 3, 30, 24, Faces::k_Calm};
constexpr Gait k_Stride{0.58f, 1.22f, 0.45f, 0.12f, 0.038f, 0.022f, 6, 40, 38, Faces::k_Calm};
constexpr Gait k_Jog{0.58f, 1.3f, 0.36f, 0.17f, 0.035f, -0.028f, 9, 36, 80, Faces::k_Calm};
constexpr Gait k_Run{0.52f, 2.1f, 0.26f, 0.26f, 0.03f, -0.042f, 16, 56, 88, k_Puffing};

FigurePose withFoot(const FigurePose& i_Pose, eFoot i_Foot, const Gait& i_Gait, float i_Phase) {
    const float x = i_Foot == eFoot::Right ? 0.12f : -0.12f;
    const float travel = i_Gait.Stride * i_Gait.Stance;
    const float front = travel * 0.42f, back = front - travel;
    const float heelStrike = -travel * 30, toeOff = travel * 75;
    const float sinceLanding = Repeat(i_Phase + i_Gait.Stance / 2, 1);
    if (sinceLanding < i_Gait.Stance) {
        const float t = sinceLanding / i_Gait.Stance;
        const float toesDown =
            heelStrike * (1 - SmoothStep(0, 0.3f, t)) + toeOff * std::pow(InverseLerp(0.5f, 1, t), 2.f);
        return i_Pose.Foot(i_Foot, {x, 0, Lerp(front, back, t)}, toesDown, 4);
    }
    const float t = (sinceLanding - i_Gait.Stance) / (1 - i_Gait.Stance);
    // The foot leaves and lands moving backwards, as it does while on the ground.
    const float follow = (i_Gait.Stride - travel) * 0.6f * t * (1 - t) * (1 - 2 * t);
    const float z = Lerp(back, front, SmoothStep(0, 1, t)) - follow;
    const float height = i_Gait.Lift * std::sin(k_Pi * t) * (1.2f - 0.5f * t);
    const float toesDown = Lerp(toeOff, heelStrike, SmoothStep(0.1f, 0.9f, t)) + height * 90 * (1 - t);
    return i_Pose.Foot(i_Foot, {x, height, z}, toesDown, 4);
}

FigurePose poseAt(const Gait& i_Gait, float i_Phase) {
    const float turn = 2 * k_Pi * i_Phase;
    const float leftAhead = std::sin(turn), onRight = std::cos(turn), beat = std::cos(2 * turn);
    const float swing = i_Gait.ArmSwing * leftAhead;
    const float carry = -i_Gait.Elbow * 0.15f;
    const FigurePose body =
        FigurePose()
            .Crouch(i_Gait.Crouch - i_Gait.Bob * beat)
            .Shift(0.014f * onRight, 0)
            .Hips(i_Gait.Lean * 0.5f, swing * 0.16f, -1.5f * onRight)
            .Bend(i_Gait.Lean * 0.5f, -swing * 0.38f, 3.5f * onRight)
            .Head(-i_Gait.Lean * 0.8f - 3 + 1.5f * std::sin(2 * turn), swing * 0.17f, -1.2f * onRight)
            .Arm(eHand::Right, carry + swing, 15, i_Gait.Elbow + swing * 0.35f)
            .Arm(eHand::Left, carry - swing, 15, i_Gait.Elbow - swing * 0.35f)
            .Face(i_Gait.Face);
    return withFoot(withFoot(body, eFoot::Right, i_Gait, i_Phase), eFoot::Left, i_Gait, i_Phase + 0.5f);
}

std::vector<ClipPtr> makeClips(std::initializer_list<Gait> i_Gaits, const GaitStyle& i_Style) {
    std::vector<ClipPtr> clips;
    for (const Gait& gait : i_Gaits) {
        const auto styled = [&](float i_Phase) {
            const FigurePose pose = poseAt(gait, i_Phase);
            return i_Style ? i_Style(pose, i_Phase) : pose;
        };
        clips.emplace_back(FigureClip::Cycle(gait.Time, styled).Bake().SetStride(gait.Stride));
    }
    return clips;
}

} // namespace

std::vector<ClipPtr> MakeWalkClips(const GaitStyle& i_Style) {
    return makeClips({k_Stroll, k_Walk, k_Stride, k_Run}, i_Style);
}

std::vector<ClipPtr> MakeRunClips(const GaitStyle& i_Style) {
    return makeClips({k_Jog, k_Run}, i_Style);
}

} // namespace Cellblock
