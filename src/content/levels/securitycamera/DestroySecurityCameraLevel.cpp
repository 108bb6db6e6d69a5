/*
 * Puts the sabotage level together from the cell block, the player, the big camera, the tools, the
 * camera poses and the guard's room. BuildDestroySecurityCamera adds the DestroySecurityCamera
 * component first, and the helpers then fill its fields, which is how the rules reach the scene.
 * The acting and the monitor's captions run on their own, by listening to the level's steps or by
 * watching a component. The player and the cables have to be in place before the tools.
 */
#include "content/levels/securitycamera/DestroySecurityCameraLevel.h"

#include "content/kit/FigureClip.h"
#include "content/kit/FigureRig.h"
#include "content/kit/Markers.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/kit/People.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/securitycamera/BigCamera.h"
#include "content/levels/securitycamera/SabotageTools.h"
#include "content/sets/GuardDesk.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/world/FadeBG.h"
#include "minigames/stealth/securitycamera/ComputerNoSignalAnimation.h"
#include "minigames/stealth/securitycamera/DestroySecurityCamera.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eStep = DestroySecurityCamera::eStateProgression;

constexpr Vec3 k_Start{1.4f, 0, -3.6f};
constexpr Vec3 k_Camera = CellBlock::k_SecurityCamera + Vec3(-0.08f, 0.08f, -0.55f);
constexpr Vec3 k_Stand = WithZ(CellBlock::k_UnderCamera, -0.62f);

/// Pale rays that hide the wall during the close-up.
FadeBG& addBackdrop(SceneObject& i_Root) {
    // An even count, since the colours alternate: with an odd one, the last ray and the first
    // would both be tinted and merge.
    constexpr int k_Rays = 28;
    MeshBuilder rays;
    for (int i = 0; i < k_Rays; ++i) {
        rays.SetColor(i % 2 ? k_White : Color::Hex(0xd9f2ff));
        const auto corner = [&](int i_Edge, float i_Radius) {
            return rays.AddVertex(Euler(0, 0, -360.f * float(i_Edge) / k_Rays) * k_Up * i_Radius, -k_Forward);
        };
        // Each ray has three vertices of its own, even at the hub, because the colour sits in the
        // vertex and a shared one would mix two rays.
        const auto hub = corner(i, 0), first = corner(i, 9), second = corner(i + 1, 9);
        rays.AddTriangle(hub, first, second);
    }
    SceneObject& object = i_Root.AddChild("Backdrop", WithZ(k_Camera, -0.09f));
    object.Add<Wobble>().m_Spin = {0, 0, 4};
    auto& backdrop = object.Add<FadeBG>();
    MeshRenderer& renderer = AddMesh(object, rays.Build(), Material::Unlit(k_White.WithAlpha(0), eBlend::Opaque));
    renderer.m_CastsShadows = false;
    backdrop.m_Renderer = renderer;
    return backdrop;
}

/// With his back to the wall and a tool in each hand, he keeps one eye on the work and one on the wing.
ClipPtr tinkering() {
    const auto holding = [](float i_Right, float i_Left) {
        return FigurePose()
            .Hand(eHand::Right, {0.46f, i_Right, 0.2f})
            .Grip(eHand::Right, {0, 0, -8})
            .Hand(eHand::Left, {-0.46f, i_Left, 0.2f})
            .Grip(eHand::Left, {0, 0, 8});
    };
    // Up to 1.4 s the hands trade heights of 1.38 and 1.28. He then looks one way until 2.3 and
    // the other until 3.2, and the last 0.4 s lead back to the first key.
    static const ClipPtr s_Clip =
        FigureClip(3.6f, eClipWrap::Loop)
            .Key(0, holding(1.38f, 1.28f).Head(-16).Gaze(0, 1).Face(Faces::k_Happy))
            .Key(0.7f, holding(1.28f, 1.38f).Head(-18, 0, 6).Gaze(0.3f, 1).Face(Faces::k_Happy))
            .Key(1.4f, holding(1.38f, 1.28f).Head(-16, 0, -6).Gaze(-0.3f, 1).Face(Faces::k_Focused))
            .Key(1.7f, holding(1.28f, 1.28f).Head(-6, 22).Gaze(1).Face(Faces::k_Sly))
            .Wait(2.3f)
            .Key(2.6f, holding(1.32f, 1.32f).Head(-6, -22).Gaze(-1).Face(Faces::k_Sly))
            .Wait(3.2f);
    return s_Clip;
}

ClipPtr startled() {
    const FigurePose flinch =
        FigurePose().Hands({0.5f, 1.42f, 0.12f}).Grip(eHand::Left).Grip(eHand::Right).Gaze(0, 1).Face(Faces::k_Scared);
    // The head's tilt flips from 8 to -8 degrees while the hands stay up, which reads as a shiver.
    static const ClipPtr s_Clip = FigureClip(0.9f)
                                      .Key(0, flinch.Head(-14))
                                      .Key(0.2f, flinch.Head(-20, 0, 8))
                                      .Key(0.4f, flinch.Head(-20, 0, -8))
                                      .Key(0.6f, flinch.Head(-16));
    return s_Clip;
}

ClipPtr innocent() {
    const FigurePose angel = FigurePose().Hands({0.07f, 1.08f, 0.32f}).Face(Faces::k_Joyful);
    static const ClipPtr s_Clip = FigureClip::Swaying(0.8f, angel.Head(-8, 0, 12), angel.Head(-8, 0, -12));
    return s_Clip;
}

void addActing(Animator& io_Player) {
    // The layer is masked to the upper body, so the legs stay with the base layer. Its weight
    // starts at 0, so nothing here shows until the weight is raised.
    AnimatorLayer& work = io_Player.Graph().AddLayer(0, FigureRig::k_UpperBody);
    work.State("Tinkering", tinkering());
    work.OneShot("Startled", startled());
    work.Hold("Innocent", innocent(), "Tinkering");
    DestroySecurityCamera::OnStateProgressionUpdated.Subscribe(io_Player, [&](DestroySecurityCamera&, eStep i_Step) {
        if (i_Step == eStep::RepairHood) io_Player.SetTrigger("Startled");
        // Set on every step, so a step other than Completed also drops the pose and returns him to
        // Tinkering.
        io_Player.SetBool("Innocent", i_Step == eStep::Completed);
    });
}

/// Captions a monitor by whether it still has its picture.
class MonitorCaption final : public Component {
public:
    Ref<ComputerNoSignalAnimation> m_Static;
    Ref<SceneObject> m_Live, m_Lost;

protected:
    // Runs late, so that a switch made in the same frame's update shows at once. It leaves exactly
    // one of the two captions active.
    void OnLateUpdate() override {
        m_Live->SetActive(!m_Static->IsEnabled());
        m_Lost->SetActive(m_Static->IsEnabled());
    }
};

void addGuardRoom(DestroySecurityCamera& io_Level) {
    SceneObject& root = io_Level.Object();
    MeshRenderer& monitor = AddGuardDesk(root).Monitor;
    auto& snow = monitor.Object().Add<ComputerNoSignalAnimation>();
    snow.m_MeshRenderer = monitor;
    snow.m_DelayToNext = 0.04f;
    // Off from the start, so the monitor keeps its picture and its "Live" caption until this
    // component is enabled.
    snow.SetEnabled(false);

    auto& caption = monitor.Object().Add<MonitorCaption>();
    caption.m_Static = snow;
    caption.m_Live = monitor.Object().AddChild("Live", {0, 0, -0.01f});
    AddWorldIcon(*caption.m_Live, "🔴", {0.18f, 0.37f, 0}, 0.1f);
    AddWorldCaption(*caption.m_Live, "CAM 2", {0.43f, 0.37f, 0}, 0.12f);
    caption.m_Lost = monitor.Object().AddChild("Lost", {0, 0.05f, -0.01f});
    AddWorldPlate(*caption.m_Lost, {}, {1.1f, 0.3f}, k_Danger);
    AddWorldText(*caption.m_Lost, "NO SIGNAL", {0, 0, -0.01f}, 0.18f, k_White);
    caption.m_Lost->Add<Wobble>().m_Swell = 0.05f;

    // Both poses below look at this point. They differ mainly in distance, 5.6 against 3.7, so
    // going from the first to the second is a push in on the monitor.
    const Vec3 at = GuardDesk::k_At + Vec3(0.05f, 1.3f, -0.9f);
    io_Level.m_CameraAnimationCompleted =
        AddCameraPose(root, "GuardRoom", {.At = at, .Pitch = 30, .Distance = 5.6f, .Lift = -0.3f, .Time = 0});
    io_Level.m_ComputerAnimationData = {
        .m_CameraAnimation =
            AddCameraPose(root, "AtMonitor", {.At = at, .Pitch = 24, .Distance = 3.7f, .Lift = -0.2f, .Time = 1.6f}),
        .TextureZZZ = StaticTexture(),
        .Computer = monitor,
        .ComputerNoSignalAnimation = snow};
    io_Level.m_DelayToShoowGuardRoom = 1.2f;
    io_Level.m_DelayToCompleted = 1.7f;
}

void addCloseUps(DestroySecurityCamera& io_Level) {
    // A negative rise aims below the big camera's middle and so lifts it in the picture.
    // RemoveNails and RepairNails frame it alike and differ only in time, 0.8 against 0.4.
    const auto addPose = [&](const char* i_Name, float i_Rise, float i_Distance, float i_Time) {
        const Shot shot{.At = k_Camera + Vec3(0.1f, i_Rise, 0), .Pitch = 4, .Distance = i_Distance, .Time = i_Time};
        return Ref(AddCameraPose(io_Level.Object(), i_Name, shot));
    };
    io_Level.m_CameraAnimationIdle = AddCameraPose(
        io_Level.Object(), "Idle", {.At = WithY(k_Stand, 1.1f), .Pitch = 18, .Distance = 4.6f, .Time = 1});
    io_Level.m_CameraAnimationRemoveNails = addPose("RemoveNails", -0.22f, 2.6f, 0.8f);
    io_Level.m_CameraAnimationRemoveHood = addPose("RemoveHood", -0.16f, 2.48f, 0.5f);
    io_Level.m_CameraAnimationRepairNails = addPose("RepairNails", -0.22f, 2.6f, 0.4f);
    io_Level.m_WhiteBG = addBackdrop(io_Level.Object());
}

} // namespace

void BuildDestroySecurityCamera(SceneObject& i_Root) {
    auto& level = i_Root.Add<DestroySecurityCamera>();
    const CellBlock block = BuildCellBlock(i_Root);
    // The camera from AddBigCamera hangs close to this one, so both would be seen.
    block.SecurityCamera.SetActive(false);
    level.m_Day2MainCameraController = block.Zones;

    const auto player = AddPlayer(i_Root, k_Start, 50);
    level.m_Player = player.Character;
    level.m_PlayerMoveController = player.Mover;
    level.m_AnimatorWeightSetter = player.Object().Require<AnimatorWeightSetter>();
    addActing(player.Character.Animator());

    // The marker lies 0.88 nearer the viewer than the point it leads to, where the player stands
    // close to the wall.
    level.m_Marker = AddMarker(i_Root, "Marker", WithZ(k_Stand, -1.5f));
    level.m_Marker->m_Target = AddPoint(i_Root, "UnderCamera", k_Stand, 180);
    AddBigCamera(level, k_Camera);
    // SabotageTools reads m_Player and m_Cables on each late update, so both are filled by now.
    AddSabotageTools(level);
    addCloseUps(level);
    addGuardRoom(level);
}

} // namespace Cellblock
