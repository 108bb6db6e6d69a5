#include "content/levels/day5start/StealKeysCast.h"

#include "content/kit/Building.h"
#include "content/kit/Doors.h"
#include "content/kit/Effects.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/WallProps.h"
#include "content/kit/WorldWidgets.h"
#include "content/levels/day5start/Day5StartClips.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/day5start/Day5StealKeys.h"
#include "minigames/stealth/day5start/StealKeyGuard.h"
#include "minigames/stealth/day5start/StealProgression.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eStep = Day5StealKeys::eStateProgression;

// The guards walk the middle of the hallway, each his own half, so that one who turns at the end of his beat does not
// see the player at the other's back. Their views are short and narrow: a step aside to the edge of the hallway, or
// back, is out of them. Each stops for longer than the keys take at every point of his beat, and walks on to the
// next without turning but at its far end, so that a newcomer who follows him finds him standing still, his back to
// him, long enough to lift them. Between the two beats lies a stretch of the hallway's middle that neither sees, where
// whoever has the first keys can wait for the second guard to turn his back.
constexpr float k_SightRange = 2, k_SightDegrees = 60;
constexpr float k_StealBehind = 1.05f, k_StealRadius = 0.8f; ///< metres: the area at a guard's back
constexpr float k_Gate = 0.12f; ///< z of the gate across the hallway's mouth
constexpr Vec3 k_Start{0, 0, 1.5f}; ///< where the theft starts, facing +z
constexpr Vec3 k_Door{0, 0, CellBlock::k_Hallway.Max.y};

constexpr float k_Aside = 1.6f; ///< metres off the middle: the lane that the guards leave by

struct Beat {
    const char* Name;
    std::string_view Outfit;
    Vec3 From, Halfway, To;
    Vec3 Out; ///< where he ends up in the wing
};

const Beat k_Beats[] = {
    {"GuardNear", Outfits::k_Guard, {0, 0, 4.2f}, {0, 0, 6.6f}, {0, 0, 9}, {4.8f, 0, -2.3f}},
    {"GuardFar", Outfits::k_GuardSergeant, {0, 0, 14.6f}, {0, 0, 17.6f}, {0, 0, 20.6f}, {5.8f, 0, -3.4f}},
};

/// Off duty, out through the gate: a step aside from where he stands, down the lane on the side away from the player,
/// and along the wing. The first two points are set as the last keys go, just before he sets off.
SceneObject& addWayOut(SceneObject& i_Root, const Beat& i_Beat, float i_Side) {
    return AddPath(i_Root, std::string(i_Beat.Name) + "Exit",
                   {{i_Side, 0, i_Beat.From.z},
                    {i_Side, 0, 1.2f},
                    {i_Side * 0.2f, 0, 0.5f},
                    {0.3f * i_Side, 0, -1.4f},
                    i_Beat.Out});
}

void leaveAside(StealKeyGuard& io_Guard, const SceneObject& i_Player) {
    const float side = i_Player.Position().x < 0 ? k_Aside : -k_Aside;
    SceneObject& path = *io_Guard.m_ExitPath;
    path.Child(0).SetPosition({side, 0, io_Guard.Object().Position().z});
    path.Child(1).SetPosition(WithX(path.Child(1).Position(), side));
}

void keyRing(Model i_Model) {
    const Model ring = i_Model.At({}, Vec3(0, 0, 0), 1.3f);
    ring.Torus({}, 0.045f, 0.009f, k_Chrome).Turn({90, 0, 0});
    for (int i = 0; i < 3; ++i) {
        const Model key = ring.At({0, -0.05f, 0}, Vec3(0, 0, -30.f + 30.f * float(i)));
        key.Box({0, -0.035f, 0}, {0.022f, 0.08f, 0.008f}, k_Reward).Round(0).Glow(0.5f);
        key.Cylinder({0, 0.012f, 0}, 0.02f, 0.01f, k_Reward).Turn({90, 0, 0}).Glow(0.5f);
    }
}

/// Shows the ring at his back while his keys are there to take, and a "!" over him while he stares at the player;
/// sparkles as the keys go, and clears the way out of the player's path once they all have.
class GuardSigns final : public Component {
public:
    Ref<StealKeyGuard> m_Guard;
    Ref<SceneObject> m_Ring, m_Alarm, m_Player;
    Ref<ParticleSystem> m_Sparkles;
    std::vector<Ref<StealKeyGuard>> m_Guards; ///< all of them

protected:
    // Heard before the theft hears it, so that the paths are set before anyone walks them.
    void OnCreate() override {
        ListenUntilDestroyed(m_Guard->OnKeyUpdated, [this](StealKeyGuard&, bool) {
            m_Sparkles->Play();
            if (std::ranges::none_of(m_Guards, [](const Ref<StealKeyGuard>& i_Guard) { return i_Guard->HaveKeys(); }))
                for (const Ref<StealKeyGuard>& guard : m_Guards) leaveAside(*guard, *m_Player);
        });
    }
    void OnUpdate() override {
        const bool isOnBeat = m_Guard->m_State == StealKeyGuard::eState::Move;
        m_Ring->SetActive(isOnBeat && m_Guard->HaveKeys());
        m_Alarm->SetActive(m_Guard->IsHaveAttention());
        if (!m_Guard->HaveKeys() && m_Guard->m_StealProgressionData.Root)
            m_Guard->m_StealProgressionData.Root->SetActive(false);
    }
};

/// A hollow at his back that whoever walks into it from behind slides to the middle of, rather than round his round
/// body and into his sight.
void addBack(SceneObject& io_Guard) {
    constexpr float k_Height = 1.8f, k_Thick = 0.1f; // metres
    const auto panel = [&](Vec2 i_From, Vec2 i_To) {
        const Vec2 middle = (i_From + i_To) / 2.f, along = i_To - i_From;
        SceneObject& part =
            io_Guard.AddChild("Back", {middle.x, 0, middle.y}, {0, k_RadToDeg * std::atan2(-along.y, along.x), 0});
        part.SetLayer(Layers::k_IgnoreRays);
        part.Add<BoxCollider>(Vec3(Length(along), k_Height, k_Thick), Vec3(0, k_Height / 2, 0));
    };
    panel({-1.1f, -0.75f}, {-0.2f, -0.38f});
    panel({-0.2f, -0.38f}, {0.2f, -0.38f});
    panel({0.2f, -0.38f}, {1.1f, -0.75f});
}

StealKeyGuard& addGuard(SceneObject& i_Root, const Beat& i_Beat, SceneObject& i_Player) {
    const auto [guard, mover] = AddWalker<StealKeyGuard>(i_Root, i_Beat.Name, i_Beat.Outfit, i_Beat.From);
    SceneObject& object = guard.Object();
    AddStareClip(guard);
    guard.m_Path = AddPath(i_Root, std::string(i_Beat.Name) + "Beat", {i_Beat.From, i_Beat.Halfway, i_Beat.To});
    guard.m_MoveData = {.Velocity = {0.85f, 1.05f}, .VelocityRotation = 140, .DelayToRotation = {3.6f, 4.4f}};
    guard.m_ExitPath = addWayOut(i_Root, i_Beat, k_Aside);
    guard.m_CharacterMoveController = mover;

    guard.m_Keys = AddProp(object, "Keys", [](Model i_Model) { keyRing(i_Model.At({}, 0, 1.8f)); });
    if (guard.Skin()) guard.m_Keys->SetParent(guard.Skin()->StealKeys.Get(), eKeep::LocalPose);

    addBack(object);
    SceneObject& area = object.AddChild("StealArea", {0, 0, -k_StealBehind});
    area.SetLayer(Layers::k_IgnoreRays);
    area.Add<SphereCollider>(k_StealRadius, Vec3(0, 0.9f, 0)).SetTrigger();
    guard.m_StealTrigger = area.Add<TriggerGameObject>();

    MeshRenderer& cone = AddSightCone(object, k_SightRange, k_SightDegrees);
    guard.m_AttentionTrigger = cone.Object().Add<TriggerGameObject>();

    MeshRenderer& dial = AddProgressRing(object, {0, 2.35f, 0}, k_Reward);
    auto& progression = dial.Object().Parent()->Add<StealProgression>();
    progression.m_ProgressionRenderer = dial;
    guard.m_StealProgressionData.Root = progression.Object();
    guard.m_StealProgressionData.StealProgression = progression;
    progression.Object().SetActive(false);
    AddWorldIcon(progression.Object(), "🔑", {0, 0, -0.02f}, 0.3f).SetSortingOrder(20);

    auto& signs = object.Add<GuardSigns>();
    signs.m_Guard = guard;
    signs.m_Player = i_Player;
    signs.m_Ring = AddMarkerRing(area, k_Reward, k_StealRadius);
    signs.m_Ring->SetActive(false);
    signs.m_Alarm = AddSpeechBubble(object, {0, 2.25f, 0}, "❗", {0.5f, 0.6f}).Root;
    signs.m_Alarm->SetActive(false);
    signs.m_Sparkles = AddSparkleBurst(object, {0, 0.8f, -0.3f});
    return guard;
}

/// Bars across the hallway's mouth, with a door that lets the guards out when their beat is done. It drops into place
/// behind the player as the theft begins.
SceneObject& addGate(SceneObject& i_Root) {
    constexpr float k_Half = CellBlock::k_Hallway.Max.x, k_Opening = DoorStyle().Width / 2;
    SceneObject& gate = i_Root.AddChild("Gate", {0, 0, k_Gate});
    const Model bars;
    Building::Bars(bars, {-k_Half, 0}, {-k_Opening - 0.06f, 0}, 2.3f);
    Building::Bars(bars, {k_Opening + 0.06f, 0}, {k_Half, 0}, 2.3f);
    Props::Sign(bars.At({1.6f, 1.85f, 0.06f}, 180), "NO EXIT", k_Danger, 0.24f);
    bars.Build(gate, "Bars");
    Animator& door = AddSwingDoor(gate, "GateDoor", {}, 180, {eDoorLook::Barred});
    Day5StealKeys::OnStateProgressionUpdated.Subscribe(gate, [&gate, &door](Day5StealKeys&, eStep i_Step) {
        if (i_Step == eStep::MiniGame) {
            gate.SetLocalPosition({0, 2.4f, k_Gate});
            Tweens::MoveLocalY(gate, 0, 0.35f).Ease(eEase::OutBounce);
        }
        if (i_Step == eStep::StealCompleted) door.SetBool("IsOpen", true);
    });
    return gate;
}

/// The stolen keys, in his right hand from the first theft on.
void addLoot(SceneObject& i_Player, Day5StealKeys& io_Part) {
    const auto* character = i_Player.Get<CharacterController>();
    SceneObject& loot = AddProp(*character->Skin()->HandRightSimpleEquip, "StolenKeys",
                                [](Model i_Model) { keyRing(i_Model.At({}, 0, 1.6f)); });
    loot.SetActive(false);
    for (const Ref<StealKeyGuard>& guard : io_Part.m_StealKeyGuard)
        guard->OnKeyUpdated.Subscribe(loot, [&loot](StealKeyGuard&, bool) { loot.SetActive(true); });
}

void addCameras(SceneObject& i_Root, Day5StealKeys& io_Part) {
    const Vec3 keys = k_Beats[0].From + Vec3(0.05f, 0.8f, -0.2f);
    io_Part.m_CamerasData = {
        .Tutorial = AddCameraPose(i_Root, "StealTutorial",
                                  {.At = {0, 0.8f, 5}, .Pitch = 44, .Distance = 8.5f, .Lift = 0.6f, .Time = 0.9f}),
        .LookToTargetGuard = AddCameraPose(i_Root, "StealKeysCloseUp",
                                           {.At = keys, .Pitch = 24, .Yaw = 35, .Distance = 3.4f, .Time = 0.9f}),
        .DelayToMiniGame = 1,
        .MiniGame = AddCameraPose(i_Root, "StealFollow", {.Pitch = 56, .Distance = 8.5f, .Lift = 0.9f, .Time = 0.9f}),
        .Completed = AddCameraPose(
            i_Root, "AtTheDoor",
            {.At = CellBlock::k_AtExit + Vec3(0, 1.1f, 0), .Pitch = 26, .Yaw = -35, .Distance = 5.5f, .Time = 1})};
}

} // namespace

Day5StealKeys& BuildStealKeys(SceneObject& i_Root, const CellBlock& i_Block, SceneObject& i_Player) {
    auto& part = i_Root.AddChild("StealKeys").Add<Day5StealKeys>();
    part.m_PlayerStartPosition = AddPath(i_Root, "ToTheftStart", {k_Start}, 0);
    for (const Beat& beat : k_Beats) part.m_StealKeyGuard.emplace_back(addGuard(i_Root, beat, i_Player));
    for (const Ref<StealKeyGuard>& guard : part.m_StealKeyGuard)
        guard->Object().Get<GuardSigns>()->m_Guards = part.m_StealKeyGuard;
    addCameras(i_Root, part);
    part.m_Wall = addGate(i_Root);
    part.m_HapticsData.KeyStoled.HapticType = eHaptic::MediumImpact;
    part.m_HapticsData.OpenDoor.HapticType = eHaptic::HeavyImpact;
    part.m_DelayToCompletedV1 = 0.2f;

    i_Block.ExitDoor.SetActive(false);
    part.m_ExitDoorData.Door = AddSwingDoor(i_Root, "Door", k_Door);
    part.m_ExitDoorData.Path = AddPath(i_Root, "ToTheDoor", {CellBlock::k_AtExit}, 0);
    part.m_ExitDoorData.PathInTargetRoom = AddPath(i_Root, "IntoTheGuardRoom", {{0, 0, 25.8f}, {0.7f, 0, 27.3f}});
    addLoot(i_Player, part);
    return part;
}

} // namespace Cellblock
