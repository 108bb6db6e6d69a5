/*
 * Supplies the acting for a smoke under a cop's nose: the cop with his beat, clips, sight cone and
 * triggers, and the animator states of the smoker. AddSmokingCop builds a complete patrol but
 * leaves him without a smoker to watch, which the caller has to bind. AddSmokingStates works on
 * whatever layer it is given and is driven by two bools, "Smoke" and "IsFirstSmoke".
 */
#include "content/levels/smoking/SmokingActing.h"

#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/Smoking.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/MoveByPath.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"

namespace Cellblock {
namespace {

using Cop = CharacterDangerousSmokingCop;

// The cop's longest time away is shorter than the smoke takes: holding on throughout never wins. He sets out from just
// past the smoker, with the whole loop before him, so that a try that starts at the spot has time to light up before
// he comes back.
constexpr float k_BeatSide = 1, k_BeatNear = 0.2f, k_BeatFar = 4.6f; ///< metres: the loop that he walks
constexpr float k_SightRange = 4.2f, k_SightDegrees = 62;

void donut(Model i_Model) {
    Props::Doughnut(i_Model.At({0, 0.13f, 0}, Vec3(90, 0, 0)).At({}, 0, 1.3f));
}

// A bite every 0.9 seconds: the left hand brings the doughnut up by 0.3, he chews at 0.42, and the
// hand is down again at 0.7, ready for the loop to restart. It has to be the left hand, as that is
// where AddSmokingCop puts the prop.
ClipPtr munch() {
    const FigurePose admire =
        FigurePoses::HandsOnHips().Hand(eHand::Left, {-0.2f, 1, 0.42f}).Grip(eHand::Left).Face(Faces::k_Focused);
    const FigurePose bite = admire.Bend(5).Hand(eHand::Left, {-0.06f, 1.17f, 0.36f});
    static const ClipPtr s_Clip = FigureClip(0.9f, eClipWrap::Loop)
                                      .Key(0, admire)
                                      .Key(0.3f, bite.Face({.Mouth = 1, .Frown = 0.5f}))
                                      .Key(0.42f, bite.Head(8).Face(Faces::k_Sly))
                                      .Key(0.7f, admire.Face({.Mouth = 0.3f, .Eyes = 0.7f, .Frown = 0.5f}));
    return s_Clip;
}

std::vector<ClipPtr> prowl() {
    // Overrides the left arm in every pose of the walk, so the doughnut is held still while the
    // rest of him strides.
    static const std::vector<ClipPtr> s_Clips = MakeWalkClips([](const FigurePose& i_Pose, float) {
        return i_Pose.Hand(eHand::Left, {-0.34f, 0.98f, 0.32f}).Grip(eHand::Left).Face(Faces::k_Angry);
    });
    return s_Clips;
}

} // namespace

Cop& AddSmokingCop(SceneObject& i_Root) {
    // The corners go round from (1, 0.2) to (-1, 0.2), up to z = 4.6 and back, 12.8 m in all. The
    // yaw of -90 below faces him along the first leg, towards -x. The point at z = 1.2 lies on a
    // straight side and leaves the shape unchanged.
    const std::vector<Vec3> beat{{k_BeatSide, 0, k_BeatNear},
                                 {-k_BeatSide, 0, k_BeatNear},
                                 {-k_BeatSide, 0, k_BeatNear + 1},
                                 {-k_BeatSide, 0, k_BeatFar},
                                 {k_BeatSide, 0, k_BeatFar}};
    Cop& cop = AddPerson<Cop>(i_Root, "Cop", Outfits::k_GuardSergeant, beat.front(), -90);
    SceneObject& object = cop.Object();
    object.Add<RigidBody>(1, true);
    object.Add<CapsuleMover>();
    AddProp(*cop.Skin()->HandLeftSimpleEquip, "Donut", donut);

    AnimatorLayer& base = cop.Animator().Graph().Base();
    base.State("Idle", munch());
    base.Gait("Walk", prowl(), 1);
    base.State("Scream", FigureClips::Shout());

    auto& patrol = object.Add<MoveByPath>();
    patrol.m_Points = CharacterMoveController::PointsOf(AddPath(i_Root, "Beat", beat));
    // Joins the last point to the first, without which the beat would have no fourth side.
    patrol.m_Circle = true;
    patrol.m_RotationLerpPower = 6;
    cop.m_MoveByPath = patrol;
    cop.m_Velocity = 1.8f;
    // At 1.8 m/s a walk of 3.6 to 5 seconds covers about 6.5 to 9 m, less than one round, so his
    // stops fall at changing places on the loop.
    cop.m_WalkTime = {3.6f, 5};
    cop.m_IdleTime = {0.9f, 1.3f};
    cop.m_TriggerGO = AddSightCone(object, k_SightRange, k_SightDegrees).Object();
    cop.m_TriggerGO->SetActive(false);
    // The loop with half a metre to spare on every side: x from -1.5 to 1.5 and z from -0.3 to
    // 5.1. It hangs from the root and so stays put while he walks.
    cop.m_TriggerPlayer = AddTriggerBox(i_Root, "InTheWay", {0, 0, (k_BeatNear + k_BeatFar) / 2},
                                        {2 * k_BeatSide + 1, 2, k_BeatFar - k_BeatNear + 1});
    cop.m_ExitPath = AddPath(i_Root, "ExitPath", {{0.9f, 0, 9}, {0, 0, 20}});
    return cop;
}

void AddSmokingStates(AnimatorLayer& io_Layer) {
    io_Layer.State("Innocent", SmokingClips::ActInnocent());
    io_Layer.State("LightUp", SmokingClips::LightUp()).InGroup("Smoking");
    io_Layer.State("Puff", SmokingClips::Puff()).InGroup("Smoking");
    // The two ways out of "Innocent" exclude each other through "IsFirstSmoke". A first smoke goes
    // from LightUp to Puff when its clip ends, and a later one goes straight to Puff.
    io_Layer.Transition("Innocent", "LightUp").When("Smoke").When("IsFirstSmoke");
    io_Layer.Transition("Innocent", "Puff").When("Smoke").Unless("IsFirstSmoke");
    io_Layer.Transition("LightUp", "Puff").AtEnd();
    // "Smoking" is the group, so this one transition leaves both LightUp and Puff as soon as
    // "Smoke" is cleared. The short fade gets him looking innocent quickly.
    io_Layer.Transition("Smoking", "Innocent").Unless("Smoke").Fade(0.12f);
}

} // namespace Cellblock
