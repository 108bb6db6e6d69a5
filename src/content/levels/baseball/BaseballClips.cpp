/*
 * Makes the batter's animations and wires them into the base layer of a player's animator graph.
 * The path runs from TakeBat to BatReady, back and forth between BatReady and Swing, then on to a
 * cheer or a groan and to PutBatDown. Parameters of the Baseball enum start most of these moves,
 * and events of the same enum, placed inside the clips, report back when the bat is taken,
 * strikes, finishes or is put down. Clips that follow each other share poses, above all stance, so
 * that they meet without a jump.
 */
#include "content/levels/baseball/BaseballClips.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "minigames/yard/baseball/Baseball.h"

namespace Cellblock {
namespace {

using enum eEase;
using enum eHand;
using eEvent = Baseball::eAnimatorEvents;
using eParameter = Baseball::eAnimatorParameters;

// Both takeBat and putDown reach for this point, so the bat goes back to where it was picked up.
constexpr Vec3 k_Rack{-0.55f, 0.75f, 0.15f}; ///< where the bat stands, in his space

/// Side-on to the pitch, bat cocked over the right shoulder.
FigurePose stance() {
    // The left hand has the grip that steers the bat; the right is merely placed beside it. The
    // pairs of positions in this pose and in the swing lie 6 to 9 cm apart, so move both hands
    // together or the right one lets go.
    return FigurePose()
        .Crouch(0.1f)
        .Feet({0.24f, 0, 0.02f}, 0, 20)
        .Bend(8, -25)
        .Head(0, 20)
        .Hand(Left, {0.2f, 1.2f, -0.02f})
        .Hand(Right, {0.24f, 1.12f, 0.0f})
        .Grip(Left, {-50, 0, -8})
        .Face(Faces::k_Focused);
}

ClipPtr takeBat() {
    const FigurePose reach = FigurePose().Crouch(0.12f).Bend(18, -35).Head(10, -30).Hand(Left, k_Rack).Grip(Left);
    // The event falls between the reach at 0.35 and the lift at 0.55, while the hand is still
    // close to the rack. Any later, the hand would rise without the bat.
    static const ClipPtr s_Clip = FigureClip(1.1f)
                                      .Key(0.35f, reach.Face(Faces::k_Sly))
                                      .Event(0.4f, EnumName(eEvent::TakeObject))
                                      .Key(0.55f, reach.Hand(Left, k_Rack + Vec3(0, 0.2f, 0)))
                                      .Key(1.1f, stance(), OutBack);
    return s_Clip;
}

ClipPtr ready() {
    // One extreme is the plain stance, which is also where TakeBat and Swing end.
    static const ClipPtr s_Clip = FigureClip::Swaying(1.6f, stance(), stance().Bend(10, -30).Crouch(0.13f));
    return s_Clip;
}

ClipPtr swing() {
    // The bat is kept clear of his big head all the way round: cocked upright beside it, swung at the waist, followed
    // through low to the left, and brought back round in front of him.
    const FigurePose load = stance()
                                .Bend(6, -40)
                                .Hand(Left, {0.44f, 1.08f, -0.06f})
                                .Hand(Right, {0.47f, 1.0f, -0.04f})
                                .Grip(Left, {-25, 0, -25});
    const FigurePose contact = FigurePose()
                                   .Crouch(0.14f)
                                   .Feet({0.24f, 0, 0.02f}, 0, 20)
                                   .Bend(10, 15)
                                   .Hand(Left, {0.02f, 0.88f, 0.42f})
                                   .Hand(Right, {0.08f, 0.86f, 0.4f})
                                   .Grip(Left, {0, 0, 95})
                                   .Face({.Smile = 0.2f, .Mouth = 0.8f, .Eyes = 1.1f, .Frown = 0.8f});
    const FigurePose follow = contact.Bend(6, 55)
                                  .Hand(Left, {-0.34f, 0.98f, 0.22f})
                                  .Hand(Right, {-0.3f, 0.92f, 0.25f})
                                  .Grip(Left, {-10, 0, 55})
                                  .Face(Faces::k_Joyful);
    const FigurePose dropped =
        follow.Hand(Left, {-0.3f, 0.8f, 0.32f}).Hand(Right, {-0.26f, 0.76f, 0.34f}).Grip(Left, {150, 0, 0});
    const FigurePose back =
        stance().Hand(Left, {0.16f, 0.92f, 0.3f}).Hand(Right, {0.2f, 0.86f, 0.3f}).Grip(Left, {-15, 0, -20});
    // Laid flat behind him before it comes round, so that it sweeps level under his chin rather than over his face.
    const FigurePose flat =
        load.Hand(Left, {0.34f, 1.0f, -0.04f}).Hand(Right, {0.37f, 0.94f, -0.02f}).Grip(Left, {-85, 0, -15});
    // The strike's key and event both use k_SwingContact, so they cannot drift apart. It has to
    // stay between the neighbouring keys at 0.24 and 0.5; at 0.34 the bat gets 0.1 s to come round
    // from the flat pose. The follow-through is then held until 0.75, and the last key is the
    // stance, ready for BatReady.
    static const ClipPtr s_Clip = FigureClip(1.1f)
                                      .Key(0.2f, load)
                                      .Key(0.24f, flat, InQuad)
                                      .Key(k_SwingContact, contact, InQuad)
                                      .Event(k_SwingContact, EnumName(eEvent::BallStrike))
                                      .Key(0.5f, follow, OutQuad)
                                      .Wait(0.75f)
                                      .Event(0.8f, EnumName(eEvent::StrikeFinish))
                                      .Key(0.85f, dropped, InOutQuad)
                                      .Key(0.97f, back, InOutQuad)
                                      .Key(1.1f, stance(), OutQuad);
    return s_Clip;
}

ClipPtr cheer() {
    const FigurePose up = FigurePose()
                              .Hand(Left, {-0.25f, 1.85f, 0.1f})
                              .Grip(Left, {0, 0, 20})
                              .Arm(Right, 150, 30, 20)
                              .Face(Faces::k_Joyful);
    // The left hand, which holds the bat, pumps 15 cm up and down while the knees give.
    static const ClipPtr s_Clip = FigureClip::Swaying(0.7f, up, up.Crouch(0.12f).Hand(Left, {-0.25f, 1.7f, 0.1f}));
    return s_Clip;
}

ClipPtr groan() {
    const FigurePose oops = FigurePose()
                                .Bend(12)
                                .Head(12, 0, 8)
                                .Hand(Left, {-0.3f, 0.8f, 0.2f})
                                .Grip(Left, {60, 0, 0})
                                .Hand(Right, {0.08f, 1.62f, 0.05f})
                                .Face(Faces::k_Worried);
    static const ClipPtr s_Clip = FigureClip::Swaying(1.4f, oops, oops.Head(14, 0, -8));
    return s_Clip;
}

ClipPtr putDown() {
    // The same reach as in takeBat; change both together.
    const FigurePose reach = FigurePose().Crouch(0.12f).Bend(18, -35).Head(10, -30).Hand(Left, k_Rack).Grip(Left);
    // The bat is let go 0.05 s after the hand has reached the rack, and he then straightens into
    // the default pose on his way to Idle.
    static const ClipPtr s_Clip =
        FigureClip(0.9f).Key(0, stance()).Key(0.4f, reach).Event(0.45f, EnumName(eEvent::ObjectToGround)).Key(0.9f, {});
    return s_Clip;
}

} // namespace

void AddBattingStates(AnimatorGraph& io_Graph) {
    AnimatorLayer& base = io_Graph.Base();
    // This parameter says whether he is still in the game; it holds back the return to Idle below.
    const std::string holding = EnumName(eParameter::Baseball);
    base.State("TakeBat", takeBat());
    // The group lets a victory or a failure cut in from the stance as well as from the middle of a
    // swing. TakeBat is left out, so none of the transitions added here interrupts him while he
    // picks the bat up.
    base.State("BatReady", ready()).InGroup("Batting");
    base.State("Swing", swing()).InGroup("Batting");
    base.State("BatCheer", cheer());
    base.State("BatGroan", groan());
    base.State("PutBatDown", putDown());
    base.Transition(k_FigureFree, "TakeBat").On(EnumName(eParameter::BasebalTakeBat));
    base.Transition("TakeBat", "BatReady").AtEnd().Fade(0.05f);
    base.Transition("BatReady", "Swing").On(EnumName(eParameter::BaseballStrike)).Fade(0.05f);
    base.Transition("Swing", "BatReady").AtEnd();
    base.Transition("Batting", "BatCheer").On(EnumName(eParameter::BaseballVictory)).Fade(0.25f);
    base.Transition("Batting", "BatGroan").On(EnumName(eParameter::BaseballFail)).Fade(0.25f);
    // The cheer and the groan have no way back to BatReady here; putting the bat down is how they
    // end.
    for (const char* from : {"Batting", "BatCheer", "BatGroan"})
        base.Transition(from, "PutBatDown").On(EnumName(eParameter::BaseballObjectToGround));
    // Needs both the end of the clip and the parameter to be off, so he waits in this state while
    // it is still set. Idle, like k_FigureFree above, is a name this function uses without adding
    // it.
    base.Transition("PutBatDown", "Idle").AtEnd().Unless(holding);
}

} // namespace Cellblock
