/*
 * Adds the player's figure as the rescuer and makes him act out what the rules report. Taps and
 * the helmet's input trigger short moves, while changes of progress send him along fixed paths or
 * put him in his closing pose. He only follows: nothing here changes the progress. The extra
 * states must be in his graph under the same names that the listeners set, hence the shared
 * constants.
 */
#include "content/levels/deathchair/DeathChairRescuer.h"

#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/sets/ChairRoom.h"
#include "engine/animation/AnimatorGraph.h"
#include "minigames/yard/deathchair/DeathChair.h"
#include "minigames/yard/deathchair/DeathChairHandLock.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/input/DeathChairRemoveHelmetInput.h"

namespace Cellblock {
namespace {

using eProgress = DeathChair::eProgressState;

constexpr const char* k_Punch = "Punch";
constexpr const char* k_Snip = "Snip";
constexpr const char* k_Tug = "Tug";
constexpr const char* k_Dismay = "Dismay";

/// Where he stands for each job, facing it.
constexpr Vec3 k_AtBox{-1.25f, 0, 3.75f};
// Yaw 0 faces +z and 90 faces +x, so -53 looks about 0.8 towards -x for every 0.6 towards +z.
constexpr float k_AtBoxYaw = -53;
// The right lock is on the -x side because the prisoner faces -z.
constexpr Vec3 k_AtRightLock{-0.95f, 0, 2.45f}, k_AtLeftLock{1.35f, 0, 2.3f};
constexpr float k_BehindChair = 3.3f; ///< z of the way round the back of the chair
constexpr Vec3 k_AtHelmet{1.0f, 0, 1.55f};

/// A right hook: back, through, and back to guard.
ClipPtr punch() {
    const FigurePose guard =
        FigurePose().Arm(eHand::Right, 40, 15, 110).Arm(eHand::Left, 50, 10, 120).Face(Faces::k_Angry);
    // Each key starts from the guard and changes only what it names, so the left arm stays up
    // throughout. The arm is at full stretch at 0.16 s.
    static const ClipPtr s_Clip =
        FigureClip(0.34f)
            .Key(0, guard)
            .Key(0.08f, guard.Bend(-6, 20).Arm(eHand::Right, 30, 30, 130))
            .Key(0.16f, guard.Bend(12, -18).Arm(eHand::Right, 92, 4, 8).Face(Faces::k_Shouting))
            .Key(0.34f, guard);
    return s_Clip;
}

/// A reach into the box with two fingers, and a snip.
ClipPtr snip() {
    const FigurePose reach =
        FigurePose().Bend(10).Arm(eHand::Right, 80, 8, 20).Finger(eHand::Right).Face(Faces::k_Focused);
    static const ClipPtr s_Clip = FigureClip(0.4f)
                                      .Key(0, FigurePose().Face(Faces::k_Focused))
                                      .Key(0.15f, reach)
                                      .Key(0.25f, reach.Arm(eHand::Right, 76, 4, 28))
                                      .Key(0.4f, FigurePose().Face(Faces::k_Focused));
    return s_Clip;
}

/// Both hands up on the helmet's rim, and a heave back.
ClipPtr tug() {
    const FigurePose grip =
        FigurePose().Bend(14).Arms(120, 18, 40).Grip(eHand::Right).Grip(eHand::Left).Face(Faces::k_Straining);
    static const ClipPtr s_Clip = FigureClip(0.5f)
                                      .Key(0, FigurePose())
                                      .Key(0.15f, grip)
                                      .Key(0.3f, grip.Bend(-10).Arms(105, 18, 60))
                                      .Key(0.5f, FigurePose());
    return s_Clip;
}

// Picks the move from the progress at the moment of the tap. Box and locks share the punch, and a
// tap in any other state, such as on a walk between two jobs, does nothing. Where the tap landed
// plays no part.
void act(Animator& io_Animator, const DeathChair& i_Level) {
    switch (i_Level.ProgressState()) {
    case eProgress::HitToPowerBox:
    case eProgress::Lock: io_Animator.SetTrigger(k_Punch); break;
    case eProgress::CutTheCable: io_Animator.SetTrigger(k_Snip); break;
    default: break;
    }
}

} // namespace

void AddRescuer(DeathChair& io_Level) {
    SceneObject& root = io_Level.Object();
    const auto player = AddPlayer(root, k_AtBox, k_AtBoxYaw);
    PlayerMoveController& mover = player.Mover;
    mover.m_Velocity = 3.5f;
    Animator& animator = player.Character.Animator();
    AnimatorLayer& base = animator.Graph().Base();
    base.OneShot(k_Punch, punch());
    base.OneShot(k_Snip, snip());
    base.OneShot(k_Tug, tug());
    // Unlike the three one-shots, this pose is held for as long as its bool is set.
    base.Hold(k_Dismay, FigureClips::Sulk(), k_FigureFree, 0.25f);

    // Takes x before z because yaw is measured from +z: a target straight along +z gives 0, one
    // along +x gives 90.
    const auto facing = [](Vec3 i_From, Vec3 i_To) {
        return std::atan2(i_To.x - i_From.x, i_To.z - i_From.z) * k_RadToDeg;
    };
    const Vec3 chair = ChairRoom::k_Chair;
    // He keeps behind the chair, out of the way of the camera, which moves in front of it.
    const CharacterMoveController::Points toRightLock{
        Ref<SceneObject>(AddPoint(root, "OffTheWall", {-1.2f, 0, 3.1f})),
        Ref<SceneObject>(
            AddPoint(root, "AtRightLock", k_AtRightLock, facing(k_AtRightLock, chair + Vec3(-0.46f, 0, -0.2f))))};
    // Two points at the same z take him across behind the chair, from x = -0.9 to 1.5, before he
    // steps in to the lock. Only the last point carries a yaw, to turn him to his work.
    const CharacterMoveController::Points toLeftLock{
        Ref<SceneObject>(AddPoint(root, "BehindRight", {-0.9f, 0, k_BehindChair})),
        Ref<SceneObject>(AddPoint(root, "BehindLeft", {1.5f, 0, k_BehindChair})),
        Ref<SceneObject>(
            AddPoint(root, "AtLeftLock", k_AtLeftLock, facing(k_AtLeftLock, chair + Vec3(0.46f, 0, -0.2f))))};
    const CharacterMoveController::Points toHelmet{
        Ref<SceneObject>(AddPoint(root, "AtHelmet", k_AtHelmet, facing(k_AtHelmet, chair)))};

    // The level and the animator are captured by reference, so both must outlive this
    // subscription.
    ButtonJoystickBase::TapDownListeners.Subscribe(animator, [&animator, &io_Level](Vec2) { act(animator, io_Level); });
    DeathChairRemoveHelmetInput::OnDown.Subscribe(animator, [&animator](bool, bool) { animator.SetTrigger(k_Tug); });
    // The paths are captured by value, since they are locals that are gone by the time the
    // progress changes.
    DeathChair::OnProgressStateUpdated.Subscribe(
        animator, [&animator, &mover, toRightLock, toLeftLock, toHelmet](DeathChair& i_Level, eProgress i_Progress) {
            switch (i_Progress) {
            case eProgress::AnimationToLock:
                // Index 0 is the right lock, the first that addLocks stores; any other index takes
                // the way round to the left.
                mover.StartMove(i_Level.LockIndex() == 0 ? toRightLock : toLeftLock, true, {}, true);
                break;
            case eProgress::AnimationToRemoveHelmet: mover.StartMove(toHelmet, true, {}, true); break;
            // Both endings set a bool, not a trigger, and nothing here clears it, so the pose
            // lasts.
            case eProgress::Completed: animator.SetBool("Victory", true); break;
            case eProgress::Fail: animator.SetBool(k_Dismay, true); break;
            default: break;
            }
        });
}

} // namespace Cellblock
