/*
 * Makes the clips for the sweeper and the prisoners around him, and wires them into their
 * animators' graphs. Small functions build poses, and clips are made from these on first use and
 * then kept in a static, so all figures share them. AddSweeping puts its two states on a layer of
 * their own, while AddReactions extends the base layer and relies on the states "Sit" and "Idle",
 * which it doesn't add itself.
 */
#include "content/levels/cleanthefloor/CleanTheFloorClips.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigureRig.h"
#include "content/kit/Props.h"

namespace Cellblock::CleanTheFloorClips {
namespace {

using enum eEase;
constexpr eHand k_Left = eHand::Left, k_Right = eHand::Right;

/// Both hands on the handle, which rises from the brush on the floor ahead back to his chest.
FigurePose onHandle(float i_Push) {
    // i_Push moves the hands and the back together: at -0.6 he bends 6.4 and his right hand is
    // 0.404 ahead, at 0.8 he bends 14.8 and it is 0.488 ahead. The left hand stays higher and
    // nearer to him, in line with the sloping handle.
    return FigurePose()
        .Bend(10 + 6 * i_Push)
        .Hand(k_Right, {0.05f, 0.66f, 0.44f + 0.06f * i_Push})
        .Hand(k_Left, {-0.03f, 0.9f, 0.3f + 0.05f * i_Push})
        .Grip(k_Right)
        .Grip(k_Left)
        .Face(Faces::k_Focused);
}

ClipPtr holding() {
    static const ClipPtr s_Clip = FigureClip::Holding(onHandle(0));
    return s_Clip;
}

ClipPtr sweeping() {
    // The still hold, at a push of 0, lies between these two ends, so blending between the clips
    // moves the arms little.
    static const ClipPtr s_Clip = FigureClip::Swaying(0.7f, onHandle(-0.6f), onHandle(0.8f)).Bake();
    return s_Clip;
}

FigurePose seated() {
    return FigurePoses::Seated(Props::k_SeatHeight);
}

/// Seated, a fist shaken at the sweeper.
ClipPtr sitFail() {
    const FigurePose angry = seated().Bend(-6).Head(-4, 0, 8).Face(Faces::k_Angry);
    const FigurePose shake = angry.Hand(k_Right, {0.25f, 1.35f, 0.15f}).Grip(k_Right);
    // The fist goes up by 0.15 s, then dips and rises at steps of 0.2 s. The last key is the plain
    // seated pose, so the return to "Sit" at the end doesn't jump.
    static const ClipPtr s_Clip = FigureClip(1.3f)
                                      .Key(0.15f, shake, OutBack)
                                      .Key(0.35f, shake.Hand(k_Right, {0.3f, 1.2f, 0.2f}).Grip(k_Right))
                                      .Key(0.55f, shake)
                                      .Key(0.75f, shake.Hand(k_Right, {0.3f, 1.2f, 0.2f}).Grip(k_Right))
                                      .Key(1.3f, seated());
    return s_Clip;
}

/// Seated, clapping.
ClipPtr sitSuccess() {
    // The hands go from 0.36 apart to 0.06 apart, at one height.
    const FigurePose open =
        seated().Face(Faces::k_Joyful).Hand(k_Right, {0.18f, 0.95f, 0.1f}).Hand(k_Left, {-0.18f, 0.95f, 0.1f});
    const FigurePose shut = open.Hand(k_Right, {0.03f, 0.95f, 0.12f}).Hand(k_Left, {-0.03f, 0.95f, 0.12f});
    static const ClipPtr s_Clip = FigureClip::Swaying(0.45f, open, shut).Bake();
    return s_Clip;
}

FigurePose lying() {
    return FigurePoses::Lying(Props::k_SeatHeight).Arms(-10, 26, 20);
}

ClipPtr lay() {
    static const ClipPtr s_Clip =
        FigureClip::Swaying(3.2f, lying().Face(Faces::k_Asleep), lying().Head(16, 8).Face(Faces::k_Asleep)).Bake();
    return s_Clip;
}

/// Woken with a start, and lying down again with a scowl.
ClipPtr layFail() {
    const FigurePose up = lying().Hips(-70).Head(-10, 15).Arms(30, 40, 60).Face(Faces::k_Surprised);
    // It ends lying but still scowling; the sleeping face returns with the blend into "Lay".
    static const ClipPtr s_Clip = FigureClip(1.4f)
                                      .Key(0.2f, up, OutBack)
                                      .Key(0.6f, up.Face(Faces::k_Angry))
                                      .Key(1.4f, lying().Face(Faces::k_Angry));
    return s_Clip;
}

/// A thumb up from the bench.
ClipPtr laySuccess() {
    const FigurePose thumb = lying().Hand(k_Right, {0.2f, 1.1f, 0.2f}).Grip(k_Right).Face(Faces::k_Happy);
    static const ClipPtr s_Clip = FigureClip::Swaying(1, thumb, thumb.Head(20, -10)).Bake();
    return s_Clip;
}

/// Standing: an angry shout, once.
ClipPtr standFail() {
    const FigurePose shout = FigurePose().Bend(-8).Head(-6).Arms(30, 45, 70).Face(Faces::k_Shouting);
    // The last key is the neutral pose, from which "Idle" takes over.
    static const ClipPtr s_Clip = FigureClip(1.2f)
                                      .Key(0.15f, shout, OutBack)
                                      .Key(0.45f, shout.Bend(4).Arms(20, 35, 90))
                                      .Key(0.7f, shout)
                                      .Key(1.2f, FigurePose());
    return s_Clip;
}

} // namespace

void AddSweeping(Animator& io_Sweeper) {
    // The endings of the level fade out layer 1 to free the arms for cheering or sulking, so they
    // count on these states being on that layer.
    AnimatorLayer& arms = io_Sweeper.Graph().AddLayer(1, FigureRig::k_UpperBody);
    arms.State("Hold", holding());
    arms.State("Sweep", sweeping());
    // The two conditions are opposites, so the arms follow "Walk" whichever way it changes.
    arms.Transition("Hold", "Sweep").When("Walk");
    arms.Transition("Sweep", "Hold").Unless("Walk").Fade(0.25f);
}

void AddReactions(Animator& io_Prisoner) {
    AnimatorLayer& base = io_Prisoner.Graph().Base();
    base.State("SitFail", sitFail());
    base.Transition("Sit", "SitFail").On("Sit_Fail").Fade(0.1f);
    // A failure plays through and goes back to the pose it interrupted, ready for another bump.
    // The successes get no way out here, since the clean floor ends the play.
    base.Transition("SitFail", "Sit").AtEnd();
    base.State("SitSuccess", sitSuccess());
    base.Transition("Sit", "SitSuccess").On("Sit_Success");

    base.State("Lay", lay());
    // "Lay" is both a state and the bool that leads to it. The level sets that bool by default for
    // those who lie, and the very short fade keeps them from being seen getting down.
    base.Transition(k_FigureFree, "Lay").When("Lay").Fade(0.05f);
    base.State("LayFail", layFail());
    base.Transition("Lay", "LayFail").On("Lay_Fail").Fade(0.1f);
    base.Transition("LayFail", "Lay").AtEnd();
    base.State("LaySuccess", laySuccess());
    base.Transition("Lay", "LaySuccess").On("Lay_Success");

    base.State("StandFail", standFail());
    // Starts from k_FigureFree rather than from one named state, but ends in "Idle".
    base.Transition(k_FigureFree, "StandFail").On("Stand_Fail").Fade(0.1f);
    base.Transition("StandFail", "Idle").AtEnd();
    base.State("StandSuccess", FigureClips::Cheer());
    base.Transition(k_FigureFree, "StandSuccess").On("Stand_Success");
}

} // namespace Cellblock::CleanTheFloorClips
