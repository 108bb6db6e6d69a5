/*
 * Poses the canteen's prisoners and adds the clips to their animator graphs. The clips for
 * carrying, screaming, head pain and sleep are built once, on first use, and shared by the
 * characters that ask for them. Prisoners in the line get a second layer for the arms over the
 * base layer, while the seated acting stays on the base layer alone.
 */
#include "content/levels/poisonfood/CanteenClips.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureRig.h"
#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterController.h"

namespace Cellblock {
namespace {

using namespace FigurePoses;

FigurePose carrying() {
    return FigurePose().Hands({0.25f, 0.93f, 0.4f}).Grip(eHand::Left).Grip(eHand::Right).Head(6);
}

ClipPtr carry() {
    static const ClipPtr s_Clip = FigureClip::Holding(carrying()).Bake();
    return s_Clip;
}

/// Fists shaken over his head, at the top of his voice.
ClipPtr scream() {
    static const ClipPtr s_Clip = [] {
        const FigurePose up = FigurePose()
                                  .Crouch(0.04f)
                                  .Bend(-10, 0, 0)
                                  .Head(-18)
                                  .Arm(eHand::Right, 165, 25, 40)
                                  .Arm(eHand::Left, 160, 30, 50)
                                  .Face(Faces::k_Shouting);
        // Starts from the raised pose, so whatever isn't changed here, such as the left arm, stays
        // as it was.
        const FigurePose stamp =
            up.Crouch(0.1f).Bend(6, 8).Head(-8, -10).Arm(eHand::Right, 140, 40, 70).Face({-0.9f, 1, 1.1f, -0.6f, 1});
        return FigureClip::Swaying(0.36f, up, stamp).Bake();
    }();
    return s_Clip;
}

FigurePose atTable() {
    return Seated().Hands({0.22f, 0.8f, 0.35f});
}

/// Both hands to his temples, rocking in pain.
ClipPtr headPain() {
    static const ClipPtr s_Clip = [] {
        const FigurePose holding = Seated()
                                       .Bend(12)
                                       .Head(10)
                                       .Hands({0.2f, 1.5f, 0.12f})
                                       .Elbow(eHand::Right, {1, 0, 0.4f})
                                       .Elbow(eHand::Left, {1, 0, 0.4f})
                                       .Face(Faces::k_Hurt);
        return FigureClip::Swaying(0.7f, holding, holding.Bend(20, 0, 8).Head(16, 0, -10)).Bake();
    }();
    return s_Clip;
}

/// Slumps forwards onto the table and sleeps there, face down.
ClipPtr fallAsleep() {
    static const ClipPtr s_Clip = [] {
        const FigurePose slumped = Seated().Bend(62).Head(30).Hands({0.3f, 0.79f, 0.42f}).Face(Faces::k_Asleep);
        // The first key is close to headPain's pose, with the same hurt face, so he can drop from
        // there without a jump. He speeds up into the table at 0.45 s, bounces back 4 degrees by
        // 0.6 s and lies still at 0.75 s, then takes one slow breath.
        return FigureClip(2.4f)
            .Key(0, Seated().Bend(15).Head(12).Hands({0.2f, 1.45f, 0.15f}).Face(Faces::k_Hurt))
            .Key(0.45f, slumped, eEase::InQuad)
            .Key(0.6f, slumped.Bend(58).Head(26))
            .Key(0.75f, slumped)
            .Key(1.6f, slumped.Breathing(1))
            .Key(2.4f, slumped);
    }();
    return s_Clip;
}

} // namespace

void AddQueueActing(CharacterController& io_Prisoner) {
    AnimatorGraph& graph = io_Prisoner.Animator().Graph();
    graph.Base().State("Scream", scream());
    // The mask limits this layer to the arms, so the tray stays in hand whatever the base layer
    // plays.
    AnimatorLayer& hands = graph.AddLayer(1, FigureRig::k_BothArms);
    hands.State("Carry", carry());
    // The clip has no keys, which leaves the arms to the scream below. No transition leads back to
    // Carry, since the tray is gone by then.
    hands.State("Free", AnimationClip(0.2f));
    hands.Transition("Carry", "Free").When("Scream").Fade(0.1f);
}

void AddTonysActing(CharacterController& io_Tony) {
    AnimatorGraph& graph = io_Tony.Animator().Graph();
    AnimatorLayer& base = graph.Base();
    base.State("Sit", FigureClip::Holding(atTable()));
    base.State("HeadPain", headPain());
    // Can break in from any state, and the fade of 0.3 s eases his hands up from the table.
    base.FromAny("HeadPain").On("HeadPain").Fade(0.3f);
    base.State("Fall", fallAsleep());
    graph.SetDefault("Sit", 1);
    io_Tony.Animator().Play("Sit");
}

} // namespace Cellblock
