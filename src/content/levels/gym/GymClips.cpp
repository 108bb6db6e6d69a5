/*
 * Makes the clips that the player's figure plays at the gym's machines. Helpers return whole
 * poses, and the public functions set these on a timeline with easing and with events that tell
 * when a weight changes hands. Many neighbouring clips share the pose where one ends and the next
 * begins, so a change to such a helper moves both. Except for BenchPress, whose timing depends on
 * its step, clips are kept in function-local statics and shared by their callers.
 */
#include "content/levels/gym/GymClips.h"

#include "content/kit/FigureClips.h"
#include "content/sets/Gym.h"

#include <cmath>

namespace Cellblock::GymClips {

namespace {

using enum eEase;
constexpr eHand k_Left = eHand::Left, k_Right = eHand::Right;
constexpr eFoot k_LeftFoot = eFoot::Left, k_RightFoot = eFoot::Right;

/// A stride in place: 0 stands, 1 sprints.
FigurePose runningAt(float i_Phase, float i_Effort) {
    // Goes from -1 to 1 and back once in a cycle. The legs take it with opposite signs, and each
    // arm opposes the leg on its own side: at phase 0.25 and full effort the right leg is at 38
    // and the right arm at -50.
    const float swing = std::sin(2 * k_Pi * i_Phase);
    // This is 1 as the legs pass each other and 0 at the widest stride, so the body is lowest at
    // full stride: a crouch of 0.07 at full effort, against 0.02 in passing.
    const float bob = std::abs(std::cos(2 * k_Pi * i_Phase));
    // Added to the last angle of whichever leg has the negative swing, which takes it from 15 up
    // to 75 in a sprint; the other leg stays at 15.
    const float lift = 60 * i_Effort;
    return FigurePose()
        .Crouch(0.02f + 0.05f * i_Effort * (1 - bob))
        .Bend(4 + 10 * i_Effort)
        .Leg(k_RightFoot, 38 * i_Effort * swing, 5, 15 + lift * std::max(0.f, -swing))
        .Leg(k_LeftFoot, -38 * i_Effort * swing, 5, 15 + lift * std::max(0.f, swing))
        .Arm(k_Right, -50 * i_Effort * swing, 14, 95)
        .Arm(k_Left, 50 * i_Effort * swing, 14, 95)
        .Face(i_Effort > 0.7f ? Faces::k_Straining : Faces::k_Focused);
}

ClipPtr runClip(float i_Effort) {
    // More effort means a shorter stride: 0.52 s at 0.5 and 0.42 s at 1. The effort is captured by
    // value, so the function does not depend on a parameter that is gone after the return.
    return FigureClip::Cycle(0.62f - 0.2f * i_Effort,
                             [i_Effort](float i_Phase) { return runningAt(i_Phase, i_Effort); });
}

/// Both hands on one handle before him, at that height and reach.
FigurePose gripping(float i_Height, float i_Reach, float i_Gap = 0.08f) {
    // The gap is measured from the middle to one hand, so the default of 0.08 holds the hands 0.16
    // m apart.
    return FigurePose()
        .Hand(k_Right, {i_Gap, i_Height, i_Reach})
        .Hand(k_Left, {-i_Gap, i_Height, i_Reach})
        .Grip(k_Right)
        .Grip(k_Left);
}

FigurePose kettlebellLow() {
    // The feet are the same in all four kettlebell poses, so that they don't slide between the
    // keys.
    return gripping(0.42f, 0.12f)
        .Feet({0.22f, 0, 0.02f}, 0, 20)
        .Crouch(0.22f)
        .Bend(42)
        .Head(-20)
        .Face(Faces::k_Focused);
}

FigurePose kettlebellHigh() {
    return gripping(1.12f, 0.55f).Feet({0.22f, 0, 0.02f}, 0, 20).Bend(-8).Head(6).Face(Faces::k_Straining);
}

FigurePose kettlebellHanging() {
    // The pick-up ends in this pose, and the swing and the put-down start from it: change it here
    // and all three still fit together.
    return gripping(0.62f, 0.2f).Feet({0.22f, 0, 0.02f}, 0, 20).Bend(4).Face(Faces::k_Focused);
}

FigurePose reachingDown() {
    return gripping(0.32f, 0.35f).Feet({0.22f, 0, 0.02f}, 0, 20).Crouch(0.3f).Bend(48).Head(-24).Face(Faces::k_Focused);
}

// The lifter lies head to -z in his own space; the racked bar is 0.6 m beyond his hips, over his brow, and the held one
// over his chest, a short way from his hips: his neck is only 0.55 m from them.
constexpr float k_Seat = Gym::k_BenchHeight;

FigurePose lying() {
    return FigurePoses::Lying(k_Seat).Legs(-5, 30, 80).Face(Faces::k_Focused);
}

FigurePose onBar(float i_Height, float i_Ahead) {
    // The hands are 0.76 m apart on the bar. A negative i_Ahead lies towards the head.
    return lying()
        .Hand(k_Right, {0.38f, i_Height, i_Ahead})
        .Hand(k_Left, {-0.38f, i_Height, i_Ahead})
        .Grip(k_Right)
        .Grip(k_Left);
}

FigurePose barRacked() {
    return onBar(1.08f, -0.62f);
}

constexpr float k_OverChest = -0.27f; ///< metres ahead of the hips

FigurePose barHeld() {
    // From the rack the bar comes 0.35 m towards the hips and 0.07 m up.
    return onBar(1.15f, k_OverChest);
}

FigurePose barLowered() {
    // Only the height differs from the held bar, 0.86 against 1.15, so it travels straight down
    // and up.
    return onBar(0.86f, k_OverChest).Face(Faces::k_Straining);
}

FigurePose astride() {
    return FigurePose().Feet({0.3f, 0, 0.05f}, 0, 20).Face(Faces::k_Focused);
}

FigurePose seatedOnBench() {
    return FigurePoses::Seated(k_Seat, 0).Feet({0.3f, 0, 0.2f}, 0, 20).Hands({0.3f, 0.6f, 0.1f}).Face(Faces::k_Focused);
}

} // namespace

std::vector<AnimatorState::Motion> Run() {
    // At effort 0 the stride has no swing, so one still pose is enough for the standing belt.
    static const std::vector<AnimatorState::Motion> s_Motions{
        {0, FigureClip::Holding(runningAt(0, 0).Face(Faces::k_Happy))}, {0.3f, runClip(0.5f)}, {1, runClip(1)}};
    return s_Motions;
}

ClipPtr KettlebellPickUp() {
    // The event comes just after the key at 0.5, when the hands have got down to the handle.
    static const ClipPtr s_Clip = FigureClip(1.2f)
                                      .Key(0, FigurePose())
                                      .Key(0.5f, reachingDown(), InOutQuad)
                                      .Event(0.55f, "KettlebellToHand")
                                      .Wait(0.65f)
                                      .Key(1.2f, kettlebellHanging(), InOutQuad);
    return s_Clip;
}

ClipPtr KettlebellSwing() {
    // Low at 0.3, highest at 0.7 and low again at 1.05, with a shallower crouch the second time.
    // The state's rate comes from "KettlebellVelocity", so at 2 the 1.3 s loop takes 0.65 s.
    static const ClipPtr s_Clip = FigureClip(1.3f, eClipWrap::Loop)
                                      .Key(0, kettlebellHanging())
                                      .Key(0.3f, kettlebellLow(), InQuad)
                                      .Key(0.7f, kettlebellHigh(), OutQuad)
                                      .Key(1.05f, kettlebellLow().Crouch(0.16f), InOutQuad);
    return s_Clip;
}

ClipPtr KettlebellPutDown() {
    // The event shares its time with the reaching pose, so that the bell is let go at the lowest
    // point and not on the way.
    static const ClipPtr s_Clip = FigureClip(1.1f)
                                      .Key(0, kettlebellHanging())
                                      .Key(0.5f, reachingDown(), InOutQuad)
                                      .Event(0.5f, "KettlebellToLand")
                                      .Wait(0.6f)
                                      .Key(1.1f, FigurePose().Face(Faces::k_Happy), InOutQuad);
    return s_Clip;
}

ClipPtr BenchLieDown() {
    // The same racked pose is keyed twice, at 1.35 and 1.5, to keep the hands on the bar while the
    // event gives it to them.
    static const ClipPtr s_Clip = FigureClip(1.5f)
                                      .Key(0, astride())
                                      .Key(0.5f, seatedOnBench(), InOutQuad)
                                      .Key(1.05f, lying().Arms(60, 30, 60), InOutQuad)
                                      .Key(1.35f, barRacked(), OutQuad)
                                      .Event(1.35f, "BarbellToHand")
                                      .Key(1.5f, barRacked());
    return s_Clip;
}

ClipPtr BenchHold() {
    // Only the hands move, 0.03 m down and up, as if under the weight.
    static const ClipPtr s_Clip = FigureClip::Swaying(
        1.4f, barHeld(),
        barHeld().Hand(k_Right, {0.38f, 1.12f, k_OverChest}).Hand(k_Left, {-0.38f, 1.12f, k_OverChest}));
    return s_Clip;
}

ClipPtr BenchPress(int i_Step, bool i_IsLast) {
    // Each step adds 0.15 s, half of the extra going to the lowering. Step 2 gets 0.3 s more: down
    // at 0.6, up from 0.7 to 1.45, done at 1.6. A static would freeze the first step's timing for
    // all.
    const float effort = 0.15f * float(i_Step);
    FigureClip clip(1.3f + effort);
    clip.Key(0, barHeld())
        .Key(0.45f + effort / 2, barLowered(), InOutQuad)
        .Key(0.55f + effort / 2, barLowered().Face(Faces::k_Straining))
        .Key(1.15f + effort, barHeld().Face(Faces::k_Straining), OutQuad)
        .Key(1.3f + effort, barHeld().Face(Faces::k_Happy));
    // The last press goes on to the rack, where "BarbellToLand" follows, and reports no completed
    // step.
    if (!i_IsLast) clip.Event(1.3f + effort, "BarbellStateCompleted");
    return clip;
}

ClipPtr BenchRack() {
    // The bar is let go at 0.5, on the racked pose; only after that do the hands move away from
    // it.
    static const ClipPtr s_Clip = FigureClip(0.8f)
                                      .Key(0, barHeld())
                                      .Key(0.5f, barRacked(), InOutQuad)
                                      .Event(0.5f, "BarbellToLand")
                                      .Key(0.8f, lying().Arms(20, 40, 30).Face(Faces::k_Happy));
    return s_Clip;
}

ClipPtr BenchGetUp() {
    // Starts in the pose that BenchRack ends in, and finishes astride the bench, where
    // BenchLieDown began.
    static const ClipPtr s_Clip = FigureClip(1.1f)
                                      .Key(0, lying().Arms(20, 40, 30).Face(Faces::k_Happy))
                                      .Key(0.55f, seatedOnBench().Face(Faces::k_Happy), InOutQuad)
                                      .Key(1.1f, astride().Face(Faces::k_Happy), InOutQuad);
    return s_Clip;
}

ClipPtr Flex() {
    const FigurePose flex = FigurePose()
                                .Feet({0.2f, 0, 0}, 0, 18)
                                .Bend(-6)
                                .Arm(k_Right, 0, 85, 120)
                                .Arm(k_Left, 0, 85, 120)
                                .Grip(k_Right)
                                .Grip(k_Left)
                                .Face(Faces::k_Joyful);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.8f, flex, flex.Crouch(0.05f).Bend(-2, 14).Head(0, -14));
    return s_Clip;
}

} // namespace Cellblock::GymClips
