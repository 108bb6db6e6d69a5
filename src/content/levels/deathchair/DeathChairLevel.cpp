/*
 * Assembles the electric chair level: BuildDeathChair puts the rules component on the root,
 * furnishes the room around it, then fills in the objects, camera views, delays and haptics that
 * the rules use. The order of the helpers matters. The cameras come before the prisoner, whose
 * smoke is timed by the Fail view, and the prisoner comes before the locks, which are placed at
 * his wrists. After the build, the speech bubble, the smoke and the sitting pose run on the rules'
 * static events, and nothing here polls the state.
 */
#include "content/levels/deathchair/DeathChairLevel.h"

#include "content/kit/Cameras.h"
#include "content/kit/Effects.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/Lighting.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/levels/deathchair/DeathChairProps.h"
#include "content/levels/deathchair/DeathChairRescuer.h"
#include "content/sets/ChairRoom.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigames/yard/deathchair/CharacterDeathChair.h"
#include "minigames/yard/deathchair/DeathChair.h"
#include "minigames/yard/deathchair/DeathChairHandLock.h"
#include "minigames/yard/deathchair/DeathChairHelmet.h"

namespace Cellblock {
namespace {

using eProgress = DeathChair::eProgressState;

/// Where the prisoner stands, facing -z, to sit in the chair.
constexpr Vec3 k_Prisoner = ChairRoom::k_Chair + Vec3(0, 0, -FigurePoses::k_SeatBehind);
constexpr float k_WristAhead = 0.1f; ///< metres from the figure's origin back to his wrists on the arm rests
constexpr float k_Wrist = ChairRoom::k_ArmHeight + 0.02f; ///< metres

/// In the figure's space: a wrist on the left or right arm rest.
Vec3 wrist(float i_Side) {
    // The height comes to 0.05 m above the arm rest. The z is negative because the figure's front
    // is his own +z and his wrists lie 0.1 m behind his origin.
    return {i_Side * ChairRoom::k_ArmApart, k_Wrist + 0.03f, -k_WristAhead};
}

/// Strapped in, wrists on the arm rests, looking about in terror.
ClipPtr strappedIn() {
    const FigurePose seated = FigurePoses::Seated(ChairRoom::k_SeatHeight).Hands(wrist(1)).Face(Faces::k_Scared);
    // Built on the first call and shared after that. The two poses mirror the head's turn, 14
    // against -14, and the gaze, 0.6 against -0.6, so he looks from one side to the other.
    static const ClipPtr s_Clip =
        FigureClip::Swaying(1.6f, seated.Head(-4, 14, 6).Gaze(0.6f, 0.2f), seated.Head(-8, -14, -6).Gaze(-0.6f, 0.2f));
    return s_Clip;
}

/// He yells at every shock that a wrong move gives him.
void addOuch(CharacterDeathChair& io_Prisoner) {
    SceneObject& ouch = AddSpeechBubble(io_Prisoner.Object(), {-0.35f, 1.95f, 0}, "YEOW! ⚡", {1.2f, 0.5f}).Root;
    ouch.SetActive(false);
    DeathChair::OnWrongTimerAction.Subscribe(ouch, [&ouch](DeathChair&) {
        ouch.SetActive(true);
        // Drops the hide still pending from an earlier shock. With shocks at 0 and 0.8 s the
        // bubble then stays until 1.9 s, where the first timer would have hidden it at 1.1 s.
        Tweens::KillTarget(ouch);
        Tweens::After(ouch, 1.1f, [&ouch] { ouch.SetActive(false); });
    });
}

/// Smoke rises from the helmet once the deadly shock has begun.
void addSmoulder(CharacterDeathChair& io_Prisoner, const Ref<CameraAnimation>& i_View) {
    // The helmet must already be assigned to the prisoner, as it is dereferenced here to carry the
    // smoke.
    SceneObject& helmet = io_Prisoner.m_DeathChairHelmet->Object();
    ParticleSystem& smoke = AddSmoke(helmet, {0, 0.3f, 0}, Palette::k_SteelDark);
    DeathChair::OnProgressStateUpdated.Subscribe(smoke, [&smoke, i_View](DeathChair&, eProgress i_Progress) {
        // The wait is read from the Fail view when the failure comes, so a change to that camera's
        // time moves the smoke with it. The view is captured by value, as the parameter is gone by
        // then.
        if (i_Progress == eProgress::Fail) Tweens::After(smoke, i_View->TimeAnimation(), [&smoke] { smoke.Play(); });
    });
}

// Seats the prisoner, gives him his helmet and escape route, and hooks up his reactions. He hangs
// under the level's object, not under the chair, so his place comes from k_Prisoner alone.
void addPrisoner(DeathChair& io_Level) {
    auto& prisoner =
        AddPerson<CharacterDeathChair>(io_Level.Object(), "Prisoner", Outfits::k_Prisoners[1], k_Prisoner, 180);
    io_Level.m_CharacterDeathChair = prisoner;
    prisoner.m_DeathChairHelmet = AddHelmet(io_Level.Object());
    prisoner.m_VelocityRun = 4;
    // The way out, in order: off the chair, across the room, to a spot 0.4 m short of the door,
    // then 4 m beyond it.
    prisoner.m_PointsRun = {AddPoint(io_Level.Object(), "Off", {0.3f, 0, 1.1f}),
                            AddPoint(io_Level.Object(), "Across", {2.2f, 0, -0.8f}),
                            AddPoint(io_Level.Object(), "Door", ChairRoom::k_Door + Vec3(-0.4f, 0, 0)),
                            AddPoint(io_Level.Object(), "Away", ChairRoom::k_Door + Vec3(4, 0, 0))};

    // Held up by his pins, with a slack back and head for the shocks to throw about.
    prisoner.m_MusclePropData = {.Time = 0.3f,
                                 .m_MappingWeightDefault = 1,
                                 .m_PinWeightDefault = 1,
                                 .m_MuscleWeightDefault = 1,
                                 .m_MuscleDamperDefault = 0.4f,
                                 .m_MuscleDatas = {{eMuscleGroup::Spine, 0.45f, 0.6f, 0.3f, 1},
                                                   {eMuscleGroup::Head, 0.35f, 0.5f, 0.2f, 1},
                                                   {eMuscleGroup::Arm, 0.4f, 0.5f, 0.2f, 1}}};
    prisoner.m_DieAnimationData = {.Delay = {0.08f, 0.16f}, .Force = {1.5f, 3}, .ChanceForce = ChanceValue(0.6f)};

    Animator& animator = prisoner.Animator();
    animator.Graph().Base().State("Sit", strappedIn());
    // The state and the bool share the name "Sit". The bool stays true through every step until
    // Completed clears it, which frees him to leave the seated pose.
    animator.SetBool("Sit", true);
    animator.Play("Sit");
    DeathChair::OnProgressStateUpdated.Subscribe(animator, [&animator](DeathChair&, eProgress i_Progress) {
        if (i_Progress == eProgress::Completed) animator.SetBool("Sit", false);
    });
    addOuch(prisoner);
    addSmoulder(prisoner, io_Level.m_Cameras.Fail);
}

// Puts a lock and its close-up view on each wrist.
void addLocks(DeathChair& io_Level) {
    const SceneObject& prisoner = io_Level.m_CharacterDeathChair->Object();
    // The right lock goes in first and so has index 0, which the rescuer relies on when he picks
    // his path. Swapping the sides here would send him to the wrong arm.
    for (const float side : {1.f, -1.f}) {
        // The prisoner is turned by 180 degrees, so side 1, his right, ends up towards the level's
        // -x. WithY trades the wrist's height for that of the arm rest, so that the cuff sits on
        // the rest.
        const Vec3 at = prisoner.TransformPoint(WithY(wrist(side), ChairRoom::k_ArmHeight));
        DeathChairHandLock& lock = AddHandLock(io_Level.Object(), side > 0 ? "RightLock" : "LeftLock", at, 180);
        const Shot shot{.At = at + Vec3(0, 0.25f, 0), .Pitch = 32, .Distance = 3, .Lift = -0.15f, .Time = 0.45f};
        io_Level.m_LockDatas.push_back({lock, AddCameraPose(io_Level.Object(), lock.Object().Name() + "View", shot)});
    }
}

// Fills in the views, of which Idle takes no time, being the one the level opens on. Fail must be
// set before addPrisoner runs.
void addCameras(DeathChair& io_Level) {
    SceneObject& root = io_Level.Object();
    const Vec3 head = k_Prisoner + Vec3(0, 1.45f, 0.15f), box = ChairRoom::k_PowerBox;
    DeathChair::CamerasData& cameras = io_Level.m_Cameras;
    cameras.Idle = AddCameraPose(root, "Idle", {.At = {0.2f, 1, 1.6f}, .Pitch = 28, .Distance = 9.5f, .Time = 0});
    cameras.DeathBox =
        AddCameraPose(root, "DeathBox", {.At = {-0.9f, 1.2f, 3.4f}, .Pitch = 16, .Distance = 5.8f, .Time = 1.2f});
    // The countdown runs on through the moves between the steps, so they are brisk.
    cameras.Cable =
        AddCameraPose(root, "Cable", {.At = box + Vec3(0, -0.05f, -0.2f), .Pitch = 6, .Distance = 2.5f, .Time = 0.5f});
    cameras.Helmet =
        AddCameraPose(root, "Helmet", {.At = head, .Pitch = 14, .Distance = 3.2f, .Lift = -0.45f, .Time = 0.5f});
    cameras.Fail =
        AddCameraPose(root, "Fail", {.At = head + Vec3(0, -0.3f, 0), .Pitch = 16, .Distance = 4.6f, .Time = 0.8f});
    cameras.Completed =
        AddCameraPose(root, "Completed", {.At = {1.8f, 0.8f, 0.6f}, .Pitch = 30, .Distance = 8.5f, .Time = 1});
}

} // namespace

void BuildDeathChair(SceneObject& i_Root) {
    auto& level = i_Root.Add<DeathChair>();
    BuildChairRoom(i_Root);
    AddLamp(i_Root, ChairRoom::k_Chair + Vec3(0, 2.6f, -0.3f), 5);

    AddPowerBox(level, ChairRoom::k_PowerBox);
    addCameras(level);
    addPrisoner(level);
    addLocks(level);
    AddRescuer(level);
    // The point lies 1.1 m to the side of the chair and 0.9 m towards -z, 2 cm up.
    level.m_HelmetBreakPosition = AddPoint(i_Root, "HelmetOff", ChairRoom::k_Chair + Vec3(1.1f, 0.02f, -0.9f), 30);
    level.m_DelayToCompleted = 1.6f;
    level.m_DelayToFail = 1.5f;
    level.m_HapticData.WrongAction.HapticType = eHaptic::HeavyImpact;
    level.m_HapticData.PowerBoxDestroyed.HapticType = eHaptic::MediumImpact;
    level.m_HapticData.LockDestroyed.HapticType = eHaptic::MediumImpact;
    level.m_HapticData.HelmetDestroyed.HapticType = eHaptic::Success;
    level.m_HapticData.Fail.HapticType = eHaptic::Failure;
}

} // namespace Cellblock
