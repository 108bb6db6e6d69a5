/*
 * Builds the level in which the player picks three padlocks on a barred gate and walks out past a
 * sleeping guard. BuildUnlockTheDoor makes the set, the gate and the player first and stores them
 * in the UnlockTheDoor component; the helpers after that read what is stored, so their order
 * counts. A padlock's place in k_Padlocks is also the index of its lock, its cut-away and its
 * picking clip. Once built, the level runs on events: step changes quiet the snores, stop the
 * camera zones and swing the sun, while each completed lock drops its padlock and the last also
 * moves the camera back.
 */
#include "content/levels/unlockthedoor/UnlockTheDoorLevel.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Effects.h"
#include "content/kit/Figure.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Lighting.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/WallProps.h"
#include "content/levels/unlockthedoor/LockCutaway.h"
#include "content/sets/CellBlock.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/stealth/unlockthedoor/UnlockSystem.h"
#include "minigames/stealth/unlockthedoor/UnlockTheDoor.h"

#include <ranges>

namespace Cellblock {
namespace {

using namespace Palette;
using eStep = UnlockTheDoor::eStateProgression;

struct PadlockPlan {
    int PinCount;
    Engine::Color Color;
    float X; ///< metres from the middle of the door
};

// The row order is the order of m_UnlockSystems and the value that k_UnlockDoorIndex is compared
// with, so moving a row moves its lock, its colour and the reach of his hands together. The pins
// rise from 2 to 4, which gives keys of 4, 5 and 6 teeth.
constexpr PadlockPlan k_Padlocks[] = {{2, k_Water, 0.27f}, {3, k_Purple, 0}, {4, k_WallLower, -0.27f}};
// He stops 0.48 m short of the gate, from z -0.36 to 0.12, and the reach in pick is worked out
// from that gap.
constexpr Vec3 k_Gate{0, 0, 0.12f}, k_AtGate{0, 0, -0.36f}, k_Start{1, 0, -3.9f};
constexpr float k_PadlockHeight = 0.85f; ///< metres

/// From the far side of the bars, to see his face; the cut-away fills the picture above his head.
constexpr Shot k_CloseUp{
    .At = WithY(k_AtGate, 1.3f), .Pitch = 20, .Yaw = -180, .Distance = 4.6f, .Lift = 1, .Time = 1.2f};

// The bars stop 0.06 m short of the opening on either side, to leave room for the door. The
// opening is taken from a default DoorStyle, and the door below names a look but no width, so a
// door given another width needs the same width here.
Animator& addGate(SceneObject& i_Root) {
    constexpr float k_Half = CellBlock::k_Hallway.Max.x, k_Opening = DoorStyle().Width / 2;
    const Model gate;
    Building::Bars(gate, {-k_Half, 0}, {-k_Opening - 0.06f, 0}, 2.3f);
    Building::Bars(gate, {k_Opening + 0.06f, 0}, {k_Half, 0}, 2.3f);
    Building::HazardStripe(gate, {-k_Half, -0.3f}, {k_Half, -0.3f});
    Props::Sign(gate.At({1.6f, 1.85f, -0.06f}), "KEEP OUT", k_Danger, 0.24f);
    Props::Poster(gate.At({-2.05f, 1.7f, -0.07f}), "🔒", "UNPICKABLE");
    gate.Build(i_Root, "Gate", k_Gate);
    return AddSwingDoor(i_Root, "Door", k_Gate, 0, {eDoorLook::Barred});
}

/// The close-up looks back across the day room, whose far end the following camera never sees.
void addBackdrop(SceneObject& i_Root) {
    const Model wall = Model().At({0, 0, -14}, 180).Shadowless();
    Building::Wall(wall, {-18, 0}, {20, 0}, {.Height = 14});
    for (const float x : {-8.f, -4.f, 0.f, 4.f, 8.f}) Props::Window(wall.At({x, 4, 0}, 0, 2));
    wall.Build(i_Root, "Backdrop");
}

/// Returns his snores.
SceneObject& addSleeper(SceneObject& i_Root) {
    const FigurePose slumped = FigurePoses::Seated().Hands({0.1f, 0.7f, 0}).Face(Faces::k_Asleep);
    // He breathes between two slumped poses that differ in bend, head and mouth. The clip is
    // static, so it is made once and shared by later builds of the level.
    static const ClipPtr s_Snore = FigureClip::Swaying(
        3, slumped.Bend(6).Head(22, 0, 8), slumped.Bend(-8).Head(-18, 0, 12).Face({.Mouth = 0.9f, .Eyes = 0}));

    // Near enough to the gate to stay in the picture of its lock, beside the player, on a wide screen too.
    SceneObject& post = AddPoint(i_Root, "Post", {-0.85f, 0, -1.5f}, 65);
    AddProp(
        post, "Chair", [](Model i_Model) { Props::Chair(i_Model); }, {0, 0, -FigurePoses::k_SeatBehind}, 180);
    AddExtra(post, Outfits::k_Guard).Graph().Base().State("Idle", s_Snore);
    ParticleSystem& snores = AddSnores(post, {0, 1.6f, -0.2f});
    // Needed for the hush: switching the object back on is all that hushWhilePicking does to bring
    // the snores back.
    snores.m_Settings.PlaysOnEnable = true;
    return snores.Object();
}

/// His snores would drift over the cut-aways, so they pause while the locks are picked.
void hushWhilePicking(UnlockTheDoor& io_Level, SceneObject& io_Snores) {
    UnlockTheDoor::OnStateProgressionUpdated.Subscribe(io_Snores, [&io_Snores](UnlockTheDoor&, eStep i_Step) {
        if (i_Step == eStep::UnlockDoor) io_Snores.SetActive(false);
    });
    // The last lock ends the picking, so the snores stay off between one lock and the next.
    // Calling back() needs a filled list, hence addLocks has to run first.
    io_Level.m_UnlockSystems.back()->OnUnlockCompleted.Subscribe(io_Snores,
                                                                 [&io_Snores] { io_Snores.SetActive(true); });
}

/// Jiggles the padlock at that x, and now and then checks on the guard.
ClipPtr pick(float i_X) {
    // In the player's own space, as he stands at k_AtGate: z is 0.12 + 0.36 - 0.08 = 0.4. The
    // padlock's body is 0.14 deep, so this point lies 0.01 before its front. His x there is 0,
    // which lets the padlock's x be used unchanged.
    const Vec3 keyhole(i_X, k_PadlockHeight, k_Gate.z - k_AtGate.z - 0.08f);
    const FigurePose intent = FigurePose()
                                  .Crouch(0.06f)
                                  .Shift(i_X * 0.4f, 0)
                                  .Bend(4, i_X * 30)
                                  .Hand(eHand::Left, keyhole + Vec3(-0.16f, 0.04f, 0))
                                  .Finger(eHand::Right)
                                  .Gaze(i_X, -0.6f)
                                  .Face({.Smile = 0.7f, .Mouth = 0.2f, .Eyes = 0.85f, .Frown = 0.6f});
    return FigureClip::Cycle(4, [&](float i_Phase) {
        // The glance is 0 for most of the cycle and rises around phase 0.66, where the cosine is
        // -1 and 4 - 2.6 = 1.4 is clamped to 1. It is above 0 for about 27 percent of the cycle
        // and full for about 14 percent.
        const float turn = i_Phase * 2 * k_Pi, glance = Clamp01(4 * -std::cos(turn - 1) - 2.6f);
        // Eight small circles a cycle, which shrink to nothing as he looks away, so that his hand
        // rests during the glance. The factors 8 here and 2 in the head's tilt are whole numbers,
        // so the end of the cycle meets its start without a jump.
        const Vec3 jiggle = Vec3(std::cos(8 * turn), std::sin(8 * turn), 0) * 0.03f * (1 - glance);
        const FigurePose pose = intent.Hand(eHand::Right, keyhole + Vec3(0.15f, 0, -0.03f) + jiggle)
                                    .Head(0, -55 * glance, 7 * std::sin(2 * turn));
        // The face cannot be blended in by the glance as the head is, so it changes at once when
        // the head has turned about 16 of its 55 degrees.
        return glance > 0.3f ? pose.Face(Faces::k_Worried).Gaze(-1) : pose;
    });
}

// Adds the picking and gloating states to the graph that the player already has; Idle and Walk are
// expected in it under those names. The clips are static and shared by later builds.
void addPicking(Animator& io_Player) {
    // One clip for each row of k_Padlocks, written out by hand: a fourth padlock needs a fourth
    // entry, or no state answers to index 3.
    static const std::vector<ClipPtr> s_Clips{pick(k_Padlocks[0].X), pick(k_Padlocks[1].X), pick(k_Padlocks[2].X)};
    static const ClipPtr s_Gloat =
        FigureClip::Swaying(0.5f, FigurePose().Arms(20, 130, 40).Face(Faces::k_Joyful),
                            FigurePose().Crouch(0.12f).Arms(20, 70, 100).Face(Faces::k_Happy));
    AnimatorLayer& base = io_Player.Graph().Base();
    for (int i = 0; const ClipPtr& clip : s_Clips) {
        const std::string state = "Pick" + std::to_string(i);
        base.State(state, clip).InGroup("Picking");
        // The state's name is made before i++ runs, so Pick0 answers to index 0, Pick1 to 1 and
        // Pick2 to 2. Coming from any state lets him go from one lock straight to the next.
        base.FromAny(state)
            .When(UnlockTheDoor::k_UnlockDoor)
            .WhenEquals(UnlockTheDoor::k_UnlockDoorIndex, i++)
            .Fade(0.3f);
    }
    base.State("Gloat", s_Gloat);
    // The group stands for all three picking states, so one transition covers whichever lock he
    // was at when the flag drops.
    base.Transition("Picking", "Gloat").Unless(UnlockTheDoor::k_UnlockDoor);
    base.Transition("Gloat", "Walk").When(CharacterPlayerBase::k_Walk);
    // Brings the gloat back if he has dropped to Idle between being done and walking off. The
    // index must be above 0, which keeps him from gloating before the first lock is picked, when
    // the flag is down as well.
    base.Transition("Idle", "Gloat")
        .Unless(UnlockTheDoor::k_UnlockDoor)
        .Unless(CharacterPlayerBase::k_Walk)
        .WhenAbove(UnlockTheDoor::k_UnlockDoorIndex, 0);
}

// The body is centred on the origin, so the padlock spins about its own middle as it falls, and
// its resting height is counted from there.
void modelPadlock(const Model& i_Model, Color i_Color) {
    i_Model.Box({}, {0.23f, 0.22f, 0.14f}, i_Color).Round(0.04f).Glow(0.4f);
    i_Model.Torus({0, 0.12f, 0}, 0.07f, 0.02f, k_Chrome).Turn({90, 0, 0});
    i_Model.Cylinder({0, 0.015f, 0}, 0.028f, 0.15f, k_Ink).Turn({90, 0, 0});
    i_Model.Box({0, -0.03f, 0}, {0.025f, 0.07f, 0.15f}, k_Ink).Round(0);
}

/// Sizes and centres the cut-away in view so that all of it, key and bow included, is in the picture on any screen.
class WithinTheWidth final : public Component {
public:
    struct Extent {
        Ref<UnlockSystem> Lock;
        float Left, Right; ///< in its own units
    };
    float m_Distance = 1; ///< metres before the camera
    float m_Scale = 1; ///< at most this, in metres to a unit
    float m_Lift = 0; ///< units
    std::vector<Extent> m_Extents;

protected:
    // Fits the stage anew each frame, so a change in the camera's view or in the picture's shape
    // is followed.
    void OnLateUpdate() override {
        const Camera* camera = Camera::Main();
        // Searched from the back: if a sprung cut-away is still shrinking when the next is
        // switched on, the later one sets the fit. With none active, or no camera, the stage keeps
        // its last size and place.
        const auto shown = std::ranges::find_if(m_Extents | std::views::reverse, [](const Extent& i_Extent) {
            return i_Extent.Lock && i_Extent.Lock->Object().IsActiveSelf();
        });
        if (!camera || shown == m_Extents.rend()) return;
        constexpr float k_Margin = 0.85f; ///< of the width seen, for the depth of the casing
        // With a 60 degree view and an aspect of 0.5, 1.5 m away shows 2 * 1.5 * 0.577 * 0.5 =
        // 0.87 m. A cut-away 2.5 units wide then gets 0.85 * 0.87 / 2.5 = 0.29 m to a unit,
        // instead of the 0.45 that addLocks allows at most.
        const float seen = 2 * m_Distance * std::tan(camera->FieldOfView() / 2 * k_DegToRad) * camera->Aspect();
        const float scale = std::min(m_Scale, k_Margin * seen / (shown->Right - shown->Left));
        Object().SetLocalScale(Vec3(scale));
        // Moves the middle of the extent onto the camera's axis: from -1 to 1.5 the middle is
        // 0.25, so the stage shifts by -0.25 units. Shift and lift are in units and are scaled;
        // the distance is in metres and is added afterwards.
        Object().SetLocalPosition(Vec3(-(shown->Left + shown->Right) / 2, m_Lift, 0) * scale + Vec3(0, 0, m_Distance));
    }
};

/// How far a cut-away reaches to either side, as it is built.
WithinTheWidth::Extent extentOf(UnlockSystem& i_Lock) {
    // Starts with its ends swapped, so that the first corner measured replaces both.
    WithinTheWidth::Extent extent{i_Lock, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    // The cut-aways start inactive, and a search of active objects alone would find nothing to
    // measure.
    for (const MeshRenderer* renderer : i_Lock.Object().GetAllInChildren<MeshRenderer>(eSearch::IncludeInactive)) {
        const Bounds box = renderer->WorldBounds();
        for (const float x : {box.Min.x, box.Max.x}) {
            for (const float z : {box.Min.z, box.Max.z}) {
                // The camera's hand may be turned, so the left end can come from either x and all
                // four corners are tried. One height is enough, because yaw and pitch keep the x
                // axis level. The inverse transform also takes out the stage's scale, which leaves
                // the lock's own units.
                const float local = i_Lock.Object().InverseTransformPoint({x, box.Min.y, z}).x;
                extent.Left = std::min(extent.Left, local);
                extent.Right = std::max(extent.Right, local);
            }
        }
    }
    return extent;
}

/// Each padlock on the door has its cut-away before the camera, and drops off when that is picked.
void addLocks(UnlockTheDoor& io_Level) {
    constexpr float k_Distance = 1.5f, k_PictureWidth = 0.65f * k_Distance; ///< metres
    constexpr float k_Scale = k_PictureWidth / k_CutawayWidth;
    // Hung on the hand of the Playing pose, so m_CameraDatas must be filled before this.
    // WithinTheWidth replaces this position and scale as soon as a cut-away is shown.
    SceneObject& stage = io_Level.m_CameraDatas.Playing->Hand().AddChild("Cutaways", {0, -0.05f * k_Scale, k_Distance});
    stage.SetLocalScale(Vec3(k_Scale));
    auto& fit = stage.Add<WithinTheWidth>();
    fit.m_Distance = k_Distance;
    fit.m_Scale = k_Scale;
    fit.m_Lift = -0.05f;

    for (const PadlockPlan& plan : k_Padlocks) {
        // Counted before the lock is added, so the first reads 1/3 and the last 3/3.
        const std::string caption = fmt::format("{}/{}", io_Level.m_UnlockSystems.size() + 1, std::size(k_Padlocks));
        UnlockSystem& lock = AddLockCutaway(stage, plan.PinCount, plan.Color, caption);
        io_Level.m_UnlockSystems.emplace_back(lock);
        fit.m_Extents.push_back(extentOf(lock));

        const auto model = [&](Model i_Model) { modelPadlock(i_Model, plan.Color); };
        SceneObject& padlock = AddProp(io_Level.Object(), "Padlock", model, k_Gate + Vec3(plan.X, k_PadlockHeight, 0));
        lock.OnUnlockCompleted.Subscribe(padlock, [&padlock, x = plan.X] {
            // The x in the landing point spreads the padlocks out: they come down at x 1.12, 0.85
            // and 0.58, and at z 0.285, 0.42 and 0.555, rather than in a heap.
            Tweens::Jump(padlock, k_Gate + Vec3(0.85f + x, 0.08f, 0.3f - x / 2), 0.7f, 0.55f).Ease(eEase::Linear);
            // One full turn and a quarter, so it ends lying flat. Half its depth is 0.07, which
            // fits under the landing height of 0.08. The time equals the jump's, so the spin stops
            // as it lands.
            Tweens::RotateBy(padlock, {450, 0, 0}, 0.55f);
        });
    }
}

/// From the door on, the zones leave the camera alone, and the sun comes round with it to light his face.
void holdCloseUp(UnlockTheDoor& io_Level) {
    SunLight& sun = AddSky(io_Level.Object(), eTimeOfDay::Day).Require<SunLight>();
    UnlockTheDoor::OnStateProgressionUpdated.Subscribe(sun, [&sun](UnlockTheDoor& i_Level, eStep i_Step) {
        if (i_Step == eStep::AnimationToTargetDoor) i_Level.m_Day2MainCameraController->IsWork = false;
        if (i_Step != eStep::UnlockDoor) return;
        // Each step turns the direction kept from the start, not the last result, so no error
        // builds up. Angle and time are those of the close-up, which keeps the sun in step with
        // the camera.
        Tweens::Range(sun, 0, k_CloseUp.Yaw, k_CloseUp.Time, [&sun, from = sun.m_Daylight.SunDirection](float i_Yaw) {
            sun.m_Daylight.SunDirection = Euler(0, i_Yaw, 0) * from;
        });
    });
}

/// The camera backs away from the last lock, to leave him room to come through.
void addEnding(UnlockTheDoor& io_Level) {
    // Keeps the yaw of the close-up, so the camera draws back from 4.6 to 6 without swinging round
    // him.
    CameraAnimation& pose = AddCameraPose(io_Level.Object(), "Exit",
                                          {.At = {0, 1, 1.2f},
                                           .Pitch = 24,
                                           .Yaw = k_CloseUp.Yaw,
                                           .Distance = 6,
                                           .Lift = 0.5f,
                                           .Time = 1.6f,
                                           .Delay = 0.4f});
    ParticleSystem& sparkles = AddSparkleBurst(io_Level.Object(), WithY(k_Gate, 1.4f));
    io_Level.m_UnlockSystems.back()->OnUnlockCompleted.Subscribe(pose, [&pose, &sparkles] {
        pose.Activate();
        sparkles.Play();
    });
}

} // namespace

// The cameras must be stored before addLocks, and the locks must exist before hushWhilePicking and
// addEnding, which both subscribe to the last of them.
void BuildUnlockTheDoor(SceneObject& i_Root) {
    auto& level = i_Root.Add<UnlockTheDoor>();
    const CellBlock block = BuildCellBlock(i_Root);
    addBackdrop(i_Root);
    SceneObject& snores = addSleeper(i_Root);
    level.m_Door = addGate(i_Root);

    const auto player = AddPlayer(i_Root, k_Start, -15);
    addPicking(player.Character.Animator());
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_Marker = AddMarker(i_Root, "Marker", {0, 0, -1.1f});
    // The ring lies at z -1.1, but the spot to stand on is k_AtGate, within arm's reach of the
    // padlocks.
    level.m_Marker->m_Target = AddPoint(i_Root, "AtGate", k_AtGate);
    level.m_ExitPath = AddPath(i_Root, "ExitPath", {{0.1f, 0, 0.6f}, {0.2f, 0, 2.1f}}, 0);

    level.m_Day2MainCameraController = block.Zones;
    level.m_CameraDatas = {
        .Idle = AddCameraPose(i_Root, "Idle",
                              {.At = WithY(k_AtGate, 1), .Pitch = 46, .Yaw = -15, .Distance = 7.2f, .Lift = -1.4f}),
        .Playing = AddCameraPose(i_Root, "Playing", k_CloseUp),
    };
    addLocks(level);
    hushWhilePicking(level, snores);
    holdCloseUp(level);
    addEnding(level);

    level.m_DelayToOpenDoor = 0.6f;
    level.m_DelayToGoExit = 0.8f;
    level.m_DelayToCompleted = 1.8f;
    level.m_HapticData.Unlock.HapticType = eHaptic::Success;
}

} // namespace Cellblock
