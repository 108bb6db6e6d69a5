/*
 * Makes the animator graph that the arcade's fighters share in form, differing only in when their
 * strikes land and end. Poses become clips, and each clip becomes a numbered state that is entered
 * when the fighter controller's matching index parameter has that number. Stances and walks form
 * one group from which strikes start, and a finished strike falls back into it. The numbers are
 * positions in the lists below, and ArcadeMoves() repeats them for the controller, so lists and
 * settings must change together.
 */
#include "content/arcade/ArcadeMoves.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGaits.h"
#include "hub/arcade/ArcadeMachineFighterController.h"

namespace Cellblock {
namespace {

using Fighter = ArcadeMachineFighterController;
using enum Fighter::eAnimatorParameters;
using enum Fighter::eHitType;

constexpr const char* k_Ready = "Ready"; ///< the group of the stances and walks

struct Strike {
    Fighter::eHitType Limb;
    FigurePose WindUp;
    FigurePose Blow;
};

// The order is a contract with ArcadeMoves(): entries 0 to 2 strike with a hand, 3 and 4 with a
// leg. Limb is what the strike's event reports, so it has to name the limb that the blow pose
// throws.
std::vector<Strike> strikes() {
    const FigurePose guard = FigurePoses::Boxing();
    const FigurePose coiled = guard.Crouch(0.15f).Shift(0, -0.12f).Face(Faces::k_Angry);
    const FigurePose lunge = guard.Crouch(0.12f)
                                 .Shift(0, 0.36f)
                                 .Face(Faces::k_Shouting)
                                 .Foot(eFoot::Left, {-0.14f, 0, 0.6f})
                                 .Foot(eFoot::Right, {0.17f, 0, 0.02f}, 35, 20);
    // The kicks start from a plain pose instead of the guard, so each of them has to place both
    // arms itself.
    const FigurePose kick = FigurePose().Shift(0, 0.42f).Face(Faces::k_Shouting).Head(18);
    return {
        {HandLeft, coiled.Bend(-6, -25).Hand(eHand::Left, {-0.35f, 1, -0.2f}),
         lunge.Bend(16, 30)
             .Head(-10, -42)
             .Hand(eHand::Left, {-0.03f, 1.12f, 1.25f})
             .Hand(eHand::Right, {0.3f, 0.95f, 0.45f})},
        {HandRight, coiled.Bend(-10, 35).Head(0, -45).Hand(eHand::Right, {0.35f, 1.15f, -0.5f}),
         lunge.Hips(0, -15)
             .Bend(18, -30)
             .Head(-12, 38)
             .Hand(eHand::Right, {0.03f, 1.12f, 1.25f})
             .Hand(eHand::Left, {-0.3f, 0.9f, 0.4f})},
        {HandRight, coiled.Crouch(0.28f).Bend(25, 25).Hand(eHand::Right, {0.35f, 0.45f, -0.15f}),
         lunge.Crouch(-0.2f)
             .Shift(0, 0.5f)
             .Hips(0, -20)
             .Bend(-4, -25)
             .Head(-15, 35)
             .Leg(eFoot::Left, 70, 5, 95)
             .Leg(eFoot::Right, -15, 5, 15)
             .Hand(eHand::Right, {0.05f, 1.65f, 1.05f})
             .Hand(eHand::Left, {-0.35f, 0.95f, 0.25f})},
        {LegRight, coiled.Bend(14).Leg(eFoot::Right, -35, 8, 85),
         kick.Hips(-24, -15)
             .Foot(eFoot::Left, {-0.14f, 0, 0.36f})
             .Leg(eFoot::Right, 88, 4, 0)
             .Arm(eHand::Left, 55, 20, 85)
             .Arm(eHand::Right, -40, 35, 30)},
        {LegLeft, coiled.Crouch(0.26f).Bend(22).Arms(-45, 20, 40),
         kick.Crouch(-0.42f)
             .Hips(-38, 15)
             .Leg(eFoot::Left, 58, 4, 0)
             .Leg(eFoot::Right, 30, 12, 115)
             .Arm(eHand::Right, 60, 20, 85)
             .Arm(eHand::Left, -35, 50, 25)},
    };
}

ClipPtr strikeClip(const Strike& i_Strike, StrikeTiming i_Timing) {
    // The swing from wind-up to blow takes at most 0.09 seconds, and never more than 60% of the
    // time to landing, so the wind-up key stays after 0. The player's Lands of 0.08 puts it at
    // 0.032, and the enemy's 0.3 puts it at 0.21, a much longer warning.
    const float swing = std::min(0.09f, i_Timing.Lands * 0.6f);
    return FigureClip(i_Timing.Ends)
        .Key(0, FigurePoses::Boxing())
        .Key(i_Timing.Lands - swing, i_Strike.WindUp, eEase::OutQuad)
        .Key(i_Timing.Lands, i_Strike.Blow, eEase::OutQuad)
        .Event(i_Timing.Lands, Fighter::AnimationEventData{.HitType = i_Strike.Limb}.ToText())
        .Wait(i_Timing.Lands + 0.09f)
        .Key(i_Timing.Ends, FigurePoses::Boxing());
}

std::vector<ClipPtr> stances() {
    const FigurePose guard = FigurePoses::Boxing();
    const FigurePose dipped =
        guard.Crouch(0.13f).Hand(eHand::Left, {-0.13f, 1, 0.48f}).Hand(eHand::Right, {0.2f, 0.97f, 0.3f});
    const FigurePose cocky = guard.Face(Faces::k_Sly);
    return {FigureClip::Swaying(0.45f, guard, dipped),
            FigureClip::Swaying(0.6f, cocky.Shift(0, -0.06f), dipped.Shift(0, 0.06f).Face(Faces::k_Sly))};
}

/// Fists up, and shaking one overhead.
const std::vector<std::vector<ClipPtr>>& walks() {
    static const std::vector s_Walks{
        MakeWalkClips([](const FigurePose& i_Pose, float) { return i_Pose.Arms(45, 10, 95).Face(Faces::k_Angry); }),
        MakeWalkClips([](const FigurePose& i_Pose, float i_Phase) {
            // The arm swings between 105 and 145 degrees, two full shakes for each unit of phase.
            return i_Pose.Arm(eHand::Right, 125 + 20 * std::sin(4 * k_Pi * i_Phase), 35, 45).Face(Faces::k_Shouting);
        })};
    return s_Walks;
}

} // namespace

AnimatorGraph ArcadeFighterGraph(StrikeTiming i_Timing) {
    AnimatorGraph graph;
    AnimatorLayer& base = graph.Base();
    const std::string walk = Fighter::NameOf(Walk);

    // In each of these loops the name is made before index++ is reached, so the state's number and
    // the value it waits for agree.
    for (int index = 0; const ClipPtr& stance : stances()) {
        const std::string name = "Idle" + std::to_string(index);
        base.State(name, stance).InGroup(k_Ready).Staggered();
        base.Transition(k_Ready, name).Unless(walk).WhenEquals(Fighter::NameOf(IdleIndex), index++).Fade(0.1f);
    }
    for (int index = 0; const std::vector<ClipPtr>& gait : walks()) {
        const std::string name = "Walk" + std::to_string(index);
        base.Gait(name, gait, 1).InGroup(k_Ready);
        base.Transition(k_Ready, name).When(walk).WhenEquals(Fighter::NameOf(WalkIndex), index++);
    }
    for (int index = 0; const Strike& strike : strikes()) {
        const std::string name = "Strike" + std::to_string(index);
        base.State(name, strikeClip(strike, i_Timing));
        // Strikes are not in the ready group, so one in progress cannot be broken off by another.
        // The index has to be set by the time the trigger fires: CreateHit with index 3 starts
        // "Strike3", the right kick.
        base.Transition(k_Ready, name)
            .On(Fighter::NameOf(CreateHit))
            .WhenEquals(Fighter::NameOf(CreateHitIndex), index++)
            .Fade(0.03f);
        // Going to "Idle0" is enough, since it belongs to the ready group and the transitions
        // above lead on to the wanted stance or walk.
        base.Transition(name, "Idle0").AtEnd().Fade(0.03f);
    }
    base.State("Down", FigureClip::Holding(FigurePose().Arms(60, 60, 20).Head(-20).Face(Faces::k_Hurt)));
    // Reached from a strike as well as from a stance, and no transition leads out of it.
    base.FromAny("Down").On("Dead").Fade(0.05f);
    return graph;
}

// A strike added to the list is not offered to the controller until its number stands here under
// the right limb. AttackDistance is left for the caller to fill in.
ArcadeMachineFighterAnimationSettings ArcadeMoves() {
    return {.m_Idles = {0, 1}, .m_CreateHitHands = {0, 1, 2}, .m_CreateHitLegs = {3, 4}, .m_Walks = {0, 1}};
}

} // namespace Cellblock
