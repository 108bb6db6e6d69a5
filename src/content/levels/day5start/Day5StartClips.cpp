/*
 * Builds the poses and clips for the note and the key theft, and wires them into the animator
 * graphs of the player and the guards. Each clip is made on first use and then shared, while
 * states and transitions are added to the graph of the character passed in. Where a level part's
 * parameter drives a state, both take their name from that part's enum.
 */
#include "content/levels/day5start/Day5StartClips.h"

#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGaits.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureRig.h"
#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterController.h"
#include "minigames/stealth/day5start/Day5StartNote.h"
#include "minigames/stealth/day5start/Day5StealKeys.h"
#include "minigames/stealth/day5start/StealKeyGuard.h"

namespace Cellblock {
namespace {

using enum eHand;
using eNote = Day5StartNote::eAnimatorParameters;
using eSteal = Day5StealKeys::eAnimatorParameters;

// Times both the grip key and the "TakeObject" event, so that they cannot drift apart. Keep it
// between the neighbouring keys at 0.4 and 1.1.
constexpr float k_Grasp = 0.55f; ///< seconds into the pick-up: the fist closes on the note

const FigurePose& reading() {
    static const FigurePose s_Pose = FigurePose()
                                         .Hand(Left, {-0.08f, 1.22f, 0.34f})
                                         .Grip(Left)
                                         .Hand(Right, {0.1f, 1.12f, 0.3f})
                                         .Head(18)
                                         .Gaze(0, -0.7f)
                                         .Face(Faces::k_Focused);
    return s_Pose;
}

/// Something lies at his feet: he stops and stares down at it.
ClipPtr notice() {
    const FigurePose look = FigurePose().Crouch(0.05f).Bend(10).Head(30).Gaze(0, -1).Face(Faces::k_Surprised);
    static const ClipPtr s_Clip = FigureClip::Swaying(1.6f, look, look.Head(26, 10, 6));
    return s_Clip;
}

/// Down on his haunches for the note, up again, and a long look at what it says.
ClipPtr takeNote() {
    const FigurePose reach = FigurePose()
                                 .Crouch(0.42f)
                                 .Bend(38)
                                 .Hand(Left, {-0.1f, 0.1f, 0.55f})
                                 .Hand(Right, {0.25f, 0.45f, 0.3f})
                                 .Head(30)
                                 .Gaze(0, -1)
                                 .Face(Faces::k_Focused);
    // Ends on the reading pose and does not loop, so he can go on reading after 1.5 s for as long
    // as the state lasts.
    static const ClipPtr s_Clip = FigureClip(1.5f)
                                      .Key(0.4f, reach, eEase::OutQuad)
                                      .Key(k_Grasp, reach.Grip(Left))
                                      .Event(k_Grasp, "TakeObject")
                                      .Key(1.1f, reading().Face(Faces::k_Surprised))
                                      .Key(1.5f, reading());
    return s_Clip;
}

// The shared stance of sneak(), lookAround() and the end of unlock(), which keeps the blends
// between those states small.
FigurePose sneaking() {
    return FigurePose().Crouch(0.14f).Bend(16).Arms(25, 20, 70).Face(Faces::k_Sly).Gaze(0, -0.2f);
}

ClipPtr sneak() {
    static const ClipPtr s_Clip = FigureClip::Swaying(1.8f, sneaking(), sneaking().Head(4, -18).Gaze(-0.6f));
    return s_Clip;
}

std::vector<ClipPtr> tiptoe() {
    static const std::vector<ClipPtr> s_Clips =
        MakeWalkClips([](const FigurePose& i_Pose, float) { return i_Pose.Crouch(0.12f).Bend(14).Face(Faces::k_Sly); });
    return s_Clips;
}

/// The right hand out at belt height, fingers working at a key ring.
ClipPtr reach() {
    static const ClipPtr s_Clip = FigureClip::Cycle(0.9f, [](float i_Phase) {
        const float wiggle = std::sin(i_Phase * 2 * k_Pi);
        // Sine and cosine run through whole turns per cycle, so the loop has no seam. At phase
        // 0.25 wiggle is 1: x is 0.15, z 0.59, the grip turns 20 degrees and the finger value is
        // 1; at 0.75 wiggle is -1, giving x 0.09, z 0.59, -20 degrees and 0.
        return FigurePose()
            .Hand(Right, {0.12f + 0.03f * wiggle, 0.95f, 0.62f + 0.03f * std::cos(i_Phase * 4 * k_Pi)})
            .Grip(Right, {0, 0, 20 * wiggle})
            .Finger(Right, 0.5f + 0.5f * wiggle);
    });
    return s_Clip;
}

/// Over one shoulder and then the other, before trying the lock.
ClipPtr lookAround() {
    const FigurePose wary = sneaking().Face(Faces::k_Worried);
    // Each look is keyed twice to hold it for 0.6 s, and the first and last keys match so that the
    // loop closes.
    static const ClipPtr s_Clip = FigureClip(2.4f, eClipWrap::Loop)
                                      .Key(0, wary)
                                      .Key(0.5f, wary.Bend(10, -40).Head(0, -55).Gaze(-1))
                                      .Key(1.1f, wary.Bend(10, -40).Head(0, -55).Gaze(-1))
                                      .Key(1.5f, wary.Bend(10, 40).Head(0, 55).Gaze(1))
                                      .Key(2.1f, wary.Bend(10, 40).Head(0, 55).Gaze(1))
                                      .Key(2.4f, wary);
    return s_Clip;
}

/// A key into the lock, a turn, and a grin.
ClipPtr unlock() {
    const FigurePose keyIn = FigurePose().Bend(8).Hand(Right, {0.08f, 1.05f, 0.55f}).Grip(Right).Face(Faces::k_Focused);
    static const ClipPtr s_Clip = FigureClip(1.4f)
                                      .Key(0.35f, keyIn)
                                      .Key(0.7f, keyIn.Grip(Right, {0, 0, -80}))
                                      .Key(1.0f, keyIn.Grip(Right, {0, 0, -80}).Face(Faces::k_Joyful))
                                      .Key(1.4f, sneaking().Face(Faces::k_Happy));
    return s_Clip;
}

ClipPtr stare() {
    const FigurePose glare =
        FigurePoses::HandsOnHips().Bend(12).Head(-6).Face({.Smile = -0.8f, .Eyes = 0.6f, .Frown = 1});
    static const ClipPtr s_Clip = FigureClip::Swaying(1.2f, glare, glare.Bend(15, 0, 4).Head(-4, 6));
    return s_Clip;
}

} // namespace

void AddDay5PlayerClips(CharacterController& io_Player) {
    AnimatorGraph& graph = io_Player.Animator().Graph();
    AnimatorLayer& base = graph.Base();
    const std::string note = EnumName(eNote::Note), take = EnumName(eNote::TakeNote);
    base.Hold(note, notice(), k_FigureFree);
    base.State(take, takeNote());
    base.Transition(note, take).When(take).Fade(0.25f);
    // Leaving depends on Note, not TakeNote: Note has to stay set until he is done reading. "Idle"
    // and "Walk" are not made here and must already be in the graph.
    base.Transition(take, "Idle").Unless(note).Fade(0.3f);

    const std::string steal = EnumName(eSteal::StealKeys), looking = EnumName(eSteal::StealKeysLooking),
                      open = EnumName(eSteal::StealKeysOpenDoor);
    base.Hold(steal, sneak(), k_FigureFree);
    base.Gait("Sneak", tiptoe(), 1);
    base.Transition(steal, "Sneak").When("Walk");
    base.Transition("Sneak", steal).Unless("Walk");
    // Covers the theft ending in mid-step: he goes straight on into the ordinary walk.
    base.Transition("Sneak", "Walk").Unless(steal);
    base.State(looking, lookAround());
    // Entered only from standing, so a request made while he tiptoes waits until "Walk" drops.
    base.Transition(steal, looking).When(looking).Fade(0.3f);
    base.Transition(looking, steal).Unless(looking).Fade(0.3f);
    base.State(open, unlock());
    base.FromAny(open).On(open).Fade(0.2f);
    // No parameter has to be cleared: the end of the clip brings him back to sneaking.
    base.Transition(open, steal).AtEnd();

    // Masked to the right arm, so the base layer goes on moving the rest of him while he reaches.
    AnimatorLayer& reaching = graph.AddLayer(0, FigureRig::k_RightArm);
    reaching.State("Reach", reach());
}

void AddStareClip(CharacterController& io_Guard) {
    io_Guard.Animator().Graph().Base().Hold(EnumName(StealKeyGuard::eAnimatorParameters::Attention), stare(),
                                            k_FigureFree);
}

} // namespace Cellblock
