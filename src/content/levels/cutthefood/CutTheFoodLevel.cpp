#include "content/levels/cutthefood/CutTheFoodLevel.h"

#include "content/kit/Effects.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureClips.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/FigurePose.h"
#include "content/kit/KitchenProps.h"
#include "content/kit/Markers.h"
#include "content/kit/People.h"
#include "content/kit/Places.h"
#include "content/kit/Signals.h"
#include "content/sets/Canteen.h"
#include "content/sets/Kitchen.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "minigame/characters/AnimatorIK.h"
#include "minigame/markers/MiniGameYellowCompletedController.h"
#include "minigames/chores/cutthefood/CutTheFood.h"
#include "minigames/chores/cutthefood/CutTheFoodKnife.h"
#include "minigames/chores/cutthefood/CutTheFoodSpawner.h"
#include "minigames/chores/cutthefood/CutTheFoodTargetContainer.h"
#include "minigames/chores/cutthefood/Day04CutTheFood.h"

namespace Cellblock {
namespace {

using namespace Palette;
using eTargetType = CutTheFoodTarget::eTargetType;

constexpr float k_BeltSpeed = 0.65f; ///< metres a second
constexpr float k_Gap = 0.12f; ///< metres between foods
constexpr float k_TinGap = 0.7f; ///< metres before and after a tin, less the other food's half of `k_Gap`
constexpr float k_HingeBehind = 0.55f, k_HingeHeight = 0.23f; ///< metres from the belt's middle line and top
constexpr float k_BladeLength = 1.2f, k_BladeHeight = 0.42f; ///< metres
constexpr float k_RestAngle = 24; ///< degrees the blade is raised at rest, its handle within the cook's reach
constexpr Vec3 k_Blade = Kitchen::k_Cleaver;
constexpr Vec3 k_CookAt = Kitchen::k_AtBelt + Vec3(0.45f, 0, 0.1f); ///< near enough to the handle to take it
constexpr float k_SpawnX = 2.2f; ///< metres: where food is laid on the belt, 3.2 m upstream of the blade

/// Lets a slice that lies on the belt ride along with it, as a belt carries what is on it.
class BeltRider final : public Component {
protected:
    void OnPhysicsStep() override {
        auto* body = Object().Get<RigidBody>();
        if (!body || body->IsKinematic()) return;
        const Vec3 at = body->Position();
        const bool isOnBelt = std::abs(at.z - Kitchen::k_BeltZ) < Kitchen::k_BeltWidth / 2 &&
                              at.y < Kitchen::k_BeltTop + 0.12f && at.y > Kitchen::k_BeltTop - 0.05f;
        if (!isOnBelt) return;
        const Vec3 velocity = body->Velocity();
        body->SetVelocity({-k_BeltSpeed, velocity.y, velocity.z * 0.9f});
    }
};

struct FoodLook {
    eTargetType Type;
    std::string Name;
    std::function<void(Model)> Model;
    float Length; ///< metres along z
    Vec3 Box; ///< metres: the collider
    Color Inside; ///< of a cut face
    float Height; ///< metres from the belt to its middle
};

const FoodLook k_Foods[] = {
    {eTargetType::Carrot,
     "Carrot",
     Props::Carrot,
     Props::k_CarrotLength,
     {0.13f, 0.13f, 0.4f},
     Color::Hex(0xffb042),
     0.065f},
    {eTargetType::Tomato,
     "Tomato",
     Props::Tomato,
     Props::k_TomatoLength,
     {0.2f, 0.19f, 0.2f},
     Color::Hex(0xff6a50),
     0.1f},
    {eTargetType::Cucumber,
     "Cucumber",
     Props::Cucumber,
     Props::k_CucumberLength,
     {0.12f, 0.12f, 0.52f},
     Color::Hex(0xcdeeae),
     0.06f},
    {eTargetType::Enemy, "Tin", Props::TinCan, Props::k_TinLength, {0.2f, 0.2f, 0.3f}, k_Chrome, 0.1f},
};

Template<SceneObject> sliceTemplate() {
    return {"Slice", [](SceneObject& i_Slice) {
                i_Slice.Add<RigidBody>(0.2f, true);
                i_Slice.Add<BeltRider>();
            }};
}

/// A juice splash, or sparks off a tin, where the blade comes down.
Template<SceneObject> cutEffect(bool i_IsTin, Color i_Color) {
    return {i_IsTin ? "Sparks" : "Juice", [i_IsTin, i_Color](SceneObject& i_Effect) {
                i_Effect.SetLocalPosition({0, 0.14f, 0});
                ParticleSystem& burst = i_IsTin ? AddSparks(i_Effect, {}, k_Reward)
                                                : AddParticles(i_Effect, "Juice", {}, eParticleShape::Drop,
                                                               {.Duration = 0.2f,
                                                                .Bursts = {{0, 10}},
                                                                .ConeAngle = 70,
                                                                .Lifetime = {0.25f, 0.45f},
                                                                .Speed = {1.2f, 2.4f},
                                                                .Size = {0.04f, 0.08f},
                                                                .Colors = {i_Color, Shade(i_Color, 1.3f)},
                                                                .Gravity = 9});
                burst.m_Settings.PlaysOnEnable = true;
                i_Effect.Destroy(1.2f);
            }};
}

/// One food of a conveyor slot, lying along z, with its marks, its mesh and, unless it is a tin, its slicer.
CutTheFoodTarget& addFood(SceneObject& i_Slot, const FoodLook& i_Look) {
    SceneObject& object = i_Slot.AddChild(i_Look.Name);
    auto& food = object.Add<CutTheFoodTarget>();
    food.m_TargetType = i_Look.Type;
    const float half = i_Look.Length / 2;
    food.m_CutSides = {.Start = AddPoint(object, "CutStart", {0, 0, -half + 0.02f}),
                       .Finish = AddPoint(object, "CutFinish", {0, 0, half - 0.02f})};
    const bool isTin = i_Look.Type == eTargetType::Enemy;
    // Tins keep their distance, so that there is time to let go before one and to press again after it.
    const float gap = (isTin ? k_TinGap : k_Gap) / 2;
    food.m_OffsetSides = {.Start = AddPoint(object, "OffsetStart", {0, 0, half + gap}),
                          .Finish = AddPoint(object, "OffsetFinish", {0, 0, -half - gap})};
    food.m_CutPrefab = cutEffect(isTin, i_Look.Inside);

    const Model model;
    i_Look.Model(model);
    SceneObject& mesh = object.AddChild("Mesh");
    AddMesh(mesh, model.ToMesh());
    mesh.Add<BoxCollider>(i_Look.Box).SetCenter({0, i_Look.Height, 0});
    mesh.Add<RigidBody>(0.3f, true);
    food.m_CutData = {.UpForce = 0.25f, .ForwardForce = 0.12f, .TorqueForce = 0.02f};
    if (!isTin) {
        auto& slicer = mesh.Add<CutTheFoodObjectSlicer>();
        slicer.m_FrontTemplate = sliceTemplate();
        slicer.m_CapTint = Color32(i_Look.Inside);
        food.m_CutData.Slicer = slicer;
    }
    object.SetActive(false);
    return food;
}

Template<CutTheFoodTargetContainer> slotTemplate() {
    return {"Slot", [](SceneObject& i_Slot) {
                auto& slot = i_Slot.Add<CutTheFoodTargetContainer>();
                for (const FoodLook& look : k_Foods) slot.m_Targets.emplace_back(addFood(i_Slot, look));
                slot.m_Simples = {eTargetType::Carrot, eTargetType::Tomato, eTargetType::Cucumber};
                i_Slot.SetActive(false);
            }};
}

CutTheFoodSpawner& addConveyor(SceneObject& i_Root) {
    // It carries the food westwards, laying it on the belt just out of the chopping view, so that the first food comes
    // soon after the tutorial.
    SceneObject& start = AddPoint(i_Root, "Conveyor", {k_SpawnX, Kitchen::k_BeltTop, Kitchen::k_BeltZ}, -90);
    auto& spawner = start.Add<CutTheFoodSpawner>();
    spawner.m_Prefab = slotTemplate();
    spawner.m_Velocity = k_BeltSpeed;
    spawner.m_RemovePosition = AddPoint(start, "Remove", {0, 0, k_SpawnX - Kitchen::k_BeltWest - 0.3f});
    spawner.m_SpawnData = {.SimpleCount = {3, 4}, .EnemyCount = {1, 2}};
    spawner.m_FoodParent = start.AddChild("Foods");
    return spawner;
}

/// The blade and its handle, lying along -z from the hinge, its edge at the hinge's height less half its height.
void blade(const Model& i_Model) {
    const float middle = -k_BladeLength / 2 - 0.1f, edge = -k_BladeHeight / 2;
    i_Model.Box({0, 0.02f, middle}, {0.05f, k_BladeHeight - 0.04f, k_BladeLength}, k_Steel).Round(0.02f);
    i_Model.Box({0, edge + 0.04f, middle}, {0.055f, 0.08f, k_BladeLength - 0.02f}, k_Chrome).Round(0.012f);
    for (const float side : {-1.f, 1.f}) i_Model.Ball({side * 0.03f, 0.1f, -0.3f}, 0.04f, k_Chrome).Scale({0.5f, 1, 1});
    i_Model.Box({0, 0.14f, middle - 0.15f}, {0.06f, 0.06f, 0.5f}, k_SteelDark).Round(0.02f);
    i_Model.Rod({0, 0.05f, -k_BladeLength - 0.08f}, {0, 0.14f, -k_BladeLength - 0.55f}, 0.06f, k_Danger);
    i_Model.Cylinder({0, 0, 0}, 0.09f, 0.16f, k_Reward).Turn({0, 0, 90});
}

/// The cleaver on its hinge behind the belt. It shakes on "Damage", shows a dent for each tin it has hit, and breaks
/// into three pieces.
CutTheFoodKnife& addKnife(SceneObject& i_Root) {
    SceneObject& root = AddPoint(i_Root, "Cleaver", k_Blade, 180);
    auto& knife = root.Add<CutTheFoodKnife>();
    const Model post;
    post.Box({0, k_HingeHeight / 2 + 0.06f, k_HingeBehind + 0.05f}, {0.22f, k_HingeHeight + 0.26f, 0.12f}, k_SteelDark)
        .Round(0.03f);
    post.Build(root, "Post");

    SceneObject& shake = root.AddChild("Shake", {0, k_HingeHeight, k_HingeBehind});
    Animator& animator = root.Add<Animator>();
    const ClipPtr still = AnimationClip(1).Rotation("Shake", {{0, {}}});
    const ClipPtr shaking = AnimationClip(0.24f, eClipWrap::Loop)
                                .Rotation("Shake", {{0, {}}, {0.06f, {0, 0, 7}}, {0.18f, {0, 0, -7}}, {0.24f, {}}});
    AnimatorLayer& base = animator.Graph().Base();
    base.State("Still", still);
    base.State("Dented", shaking);
    base.Transition("Still", "Dented").When(EnumName(CutTheFoodKnife::eAnimatorParameters::Damage)).Fade(0.05f);
    base.Transition("Dented", "Still").Unless(EnumName(CutTheFoodKnife::eAnimatorParameters::Damage)).Fade(0.1f);

    SceneObject& rotator = shake.AddChild("Rotator");
    rotator.SetLocalEuler({k_RestAngle, 0, 0});
    rotator.AddChild("Grip", {0, 0.08f, -k_BladeLength - 0.18f}); // the handle, near the blade
    const Model whole;
    blade(whole);
    SceneObject& intact = whole.Build(rotator, "Whole");
    // A notch in the edge for each tin it has hit.
    SceneObject& dents = intact.AddChild("Dents");
    for (int i = 0; i < 3; ++i) {
        const Model dent;
        dent.Cone({0, 0, 0}, 0.06f, 0.01f, 0.09f, k_Ink).Sides(3);
        SceneObject& notch = dent.Build(dents, "Dent", {0, -k_BladeHeight / 2 + 0.02f, -0.45f - 0.28f * float(i)});
        notch.SetActive(false);
    }
    CutTheFood::OnHealthUpdated.Subscribe(dents, [&dents](float i_Health) {
        const int lost = int(std::lround((1 - i_Health) * 4));
        for (int i = 0; i < dents.ChildCount(); ++i) dents.Child(i).SetActive(i < lost);
    });

    for (int i = 0; i < 3; ++i) {
        const Model piece;
        const float length = k_BladeLength / 3;
        piece.Box({}, {0.05f, k_BladeHeight, length - 0.02f}, k_Steel).Round(0.015f).Turn({0, 0, 12.f * float(i - 1)});
        if (i == 2) piece.Rod({0, 0.04f, -length / 2}, {0, 0.1f, -length / 2 - 0.42f}, 0.05f, k_Danger);
        SceneObject& object = piece.Build(rotator, "Piece", {0, 0, -0.1f - length * (float(i) + 0.5f)});
        object.Add<BoxCollider>(Vec3(0.05f, k_BladeHeight, length));
        knife.m_DieData.Bodies.emplace_back(object.Add<RigidBody>(1.f));
        object.SetActive(false);
    }
    knife.m_DieData.Disable = intact;
    knife.m_DieData.Force = {2.5f, 3.5f};
    knife.m_DieData.ForceTorque = {0.5f, 1};
    knife.m_DieData.Particles = AddHitEffect(root, {0, 0.2f, 0});
    knife.m_DamageData.DamageParticles = AddSparks(root, {0, 0.05f, -0.1f}, k_Reward);
    knife.m_Rotator = rotator;
    knife.m_CutAngle = 0;
    knife.m_TimeToAngle = 0.14f;
    knife.m_TimeToDefault = 0.22f;
    knife.m_Animator = animator;
    knife.m_Health = {.Health = 4, .HealthDefault = 4};
    return knife;
}

/// The cook leans to the belt with his left hand on the cleaver's handle, which it follows up and down, from when he
/// gets there to the end; then he lets go, and sulks over a broken cleaver.
void addPlayerActing(CharacterController& io_Player) {
    using enum CutTheFood::eStateProgression;
    AnimatorLayer& base = io_Player.Animator().Graph().Base();
    base.Hold("Dismayed", FigureClips::Sulk(), k_FigureFree, 0.25f);
    const FigurePose lean = FigurePose().Bend(12, -10).Hand(eHand::Right, {0.22f, 0.78f, 0.32f}).Face(Faces::k_Focused);
    base.Hold("Chopping", FigureClip::Holding(lean.Grip(eHand::Left)), k_FigureFree, 0.3f);
    auto& hands = io_Player.Object().Add<AnimatorIK>();
    CutTheFood::OnStateProgressionUpdated.Subscribe(
        io_Player, [&io_Player, &hands](CutTheFood& i_Part, CutTheFood::eStateProgression i_Step) {
            const bool isAtIt = i_Step == Tutorial || i_Step == MiniGame;
            const bool isBroken = i_Step == Completed && i_Part.m_Knife->IsDie();
            io_Player.Animator().SetBool("Chopping", isAtIt);
            io_Player.Animator().SetBool("Dismayed", isBroken);
            if (isAtIt)
                hands.EnableIK(0, eIKGoal::LeftHand, i_Part.m_Knife->m_Rotator->FindChild("Grip"),
                               AnimatorIK::eTypeTransform::Position, 0.3f, eEase::OutSine);
            else if (i_Step == Completed)
                hands.DisableIK(0, eIKGoal::LeftHand, AnimatorIK::eTypeTransform::Position, 0.3f, eEase::OutSine);
        });
}

} // namespace

void BuildDay04CutTheFood(SceneObject& i_Root) {
    auto& level = i_Root.Add<Day04CutTheFood>();
    BuildCanteen(i_Root, false);
    const Kitchen kitchen = BuildKitchen(i_Root);
    SetBeltSpeed(kitchen, -k_BeltSpeed);
    const auto player = AddPlayer(i_Root, Kitchen::k_InsideDoor, 90);
    addPlayerActing(player.Character);

    CutTheFood& part = i_Root.AddChild("CutTheFood").Add<CutTheFood>();
    part.Targets.Targets = {{eTargetType::Carrot, 4}, {eTargetType::Tomato, 3}, {eTargetType::Cucumber, 4}};
    part.m_PlayerPosition = AddPath(i_Root, "ToBelt", {k_CookAt}, 180);
    part.m_Knife = addKnife(i_Root);
    part.m_CutTheFoodSpawner = addConveyor(i_Root);
    part.m_CamerasData.MiniGame = AddCameraPose(
        i_Root, "Cutting", {.At = k_Blade + Vec3(0.7f, 0, 0.2f), .Pitch = 50, .Yaw = 196, .Distance = 7, .Time = 0.9f});
    part.m_DelayToCompletedV1 = 0.8f;
    part.m_DelayToFailV1 = 1;
    part.m_ShadowStartData = {.m_Distance = 9};
    part.m_RVData = {.Title = "Cut the food", .RVPlacement = GameConstants::eRVPlacement::JailCutTheFood};

    Marker& tableMarker = AddMarker(i_Root, "Marker", k_CookAt + Vec3(-0.05f, 0, 0.7f));
    TakeOnTouch(tableMarker);
    AddArrowsToMarker(tableMarker, Kitchen::k_InsideDoor);
    Marker& exit = AddMarker(i_Root, "ExitMarker", Kitchen::k_InsideDoor + Vec3(0.3f, 0, 0), -90);
    exit.m_Target = AddPoint(i_Root, "OutOfTheKitchen", Kitchen::k_OutsideDoor, -90);
    level.m_PlayerData = {.PlayerMoveController = player.Mover, .CharacterPlayerRun = player.Character};
    level.m_CutTheFoodData = {.CutTheFood = part, .Marker = tableMarker};
    level.m_CamerasData = {
        .Default = AddCameraPose(i_Root, "Default", {.Pitch = 46, .Yaw = 180, .Distance = 8.5f, .Lift = 1}),
        .YellowDefault =
            AddCameraPose(i_Root, "YellowDefault", {.Pitch = 46, .Yaw = 180, .Distance = 8.5f, .Lift = 1})};
    level.m_CompletedDelay = 1.2f;
    level.m_FailDelay = 1.5f;
    level.m_ExitData = {
        .Marker = exit, .Door = kitchen.Door, .Arrow = AddGuideArrow(i_Root, Kitchen::k_Door + Vec3(0.4f, 2.2f, 0))};
    // Hidden until a day's win shows the way out; a marker's launch leaves them so.
    exit.Object().SetActive(false);
    level.m_ExitData.Arrow->SetActive(false);
    auto& yellow = i_Root.AddChild("MarkerEnd").Add<MiniGameYellowCompletedController>();
    yellow.m_ExitPath = AddPath(i_Root, "WayOut", {Kitchen::k_InsideDoor, Kitchen::k_OutsideDoor}, -90);
    yellow.m_PlayerPosition = FreeRunV2::ePlayerEnterPosition::JailCutTheFood;
    level.m_MiniGameYellowCompletedController = yellow;
}

} // namespace Cellblock
