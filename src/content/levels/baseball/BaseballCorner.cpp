/*
 * Builds the batting corner from code: the ground with its backstop, the bat, the pitching machine
 * with its balls, and three kinds of target. Each Add function makes its objects under the given
 * parent, adds the gameplay components and fills in their fields, and all but AddPlate return the
 * main component so that the caller can connect it further. The machine holds a template made by
 * buildBall. Targets of every kind get their hit box from addHitBox, which ties box and target
 * together in both directions.
 */
#include "content/levels/baseball/BaseballCorner.h"

#include "content/kit/Building.h"
#include "content/kit/Effects.h"
#include "content/kit/Motions.h"
#include "content/kit/People.h"
#include "content/kit/Props.h"
#include "content/kit/Signals.h"
#include "content/kit/WallProps.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/config/eTags.h"
#include "minigame/world/ExplosionTimeTrigger.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/yard/baseball/BaseballBat.h"
#include "minigames/yard/baseball/BaseballTargetCharacter.h"
#include "minigames/yard/baseball/BaseballTargetLinker.h"
#include "minigames/yard/baseball/PitcherBase.h"

namespace Cellblock::BaseballCorner {
namespace {

using namespace Palette;
using eTargetType = BaseballTargetBase::eTargetType;

constexpr float k_BallRadius = 0.075f; ///< metres: a little large, to be seen
constexpr Vec3 k_Muzzle{0, 1.05f, -0.55f}; ///< of the machine

/// A box on a child of its own that the reticle finds and the ball flies to.
void addHitBox(SceneObject& i_Parent, BaseballTargetBase& io_Target, Vec3 i_Centre, Vec3 i_Size) {
    // The box is a child so that the tag and the trigger stay off the target's own object. As a
    // trigger it reports touches without stopping anything. The linker leads from the box to its
    // target and m_Colliders leads back, so a second box on one target would simply be added to
    // the list.
    SceneObject& box = i_Parent.AddChild("HitBox");
    box.SetLocalPosition(i_Centre);
    box.SetTag(eTags::BaseballTarget);
    auto& collider = box.Add<BoxCollider>(i_Size);
    collider.SetTrigger();
    auto& linker = box.Add<BaseballTargetLinker>();
    linker.BaseballTarget = io_Target;
    linker.m_BoxCollider = collider;
    io_Target.m_Colliders.emplace_back(collider);
}

void modelBat(Model i_Model) {
    // The origin lies in the grip, 7 cm above the knob. The cone is centred at 0.55 and 0.5 long,
    // so it runs on from the handle's end at 0.3 up to 0.8, where a ball of the same 0.048 radius
    // rounds it off.
    i_Model.Ball({0, -0.07f, 0}, 0.035f, k_Ink);
    i_Model.Tube({0, -0.07f, 0}, {0, 0.3f, 0}, 0.022f, k_Ink).Sides(8);
    i_Model.Cone({0, 0.55f, 0}, 0.026f, 0.048f, 0.5f, k_Wood).Sides(10);
    i_Model.Ball({0, 0.8f, 0}, 0.048f, k_Wood).Sides(10);
}

void modelBall(Model i_Model) {
    i_Model.Ball({}, k_BallRadius, k_White).Sides(10);
    // The seam reaches 0.0735 + 0.008 = 0.0815 m from the centre, just beyond the ball's 0.075, so
    // it shows as a raised line.
    i_Model.Torus({}, k_BallRadius * 0.98f, 0.008f, k_Danger).Turn({70, 0, 20}).Sides(10);
}

/// A new ball, which the machine fires and the bat strikes; each keeps its own effects and bounce.
void buildBall(SceneObject& i_Root) {
    auto& ball = i_Root.Add<BaseballBall>();
    SceneObject& model = AddProp(i_Root, "Model", modelBall);
    // The spin is on the model alone; on the root it would turn the trail, the effects and the
    // blast along with it.
    model.Add<Wobble>().m_Spin = {540, 0, 0};
    ball.Body = i_Root.Add<RigidBody>(0.15f, true);
    i_Root.Add<SphereCollider>(k_BallRadius);
    AddTrail(i_Root, k_White, 0.12f, 0.18f);
    ball.HitParticles = AddSparks(i_Root, {}, k_Reward);
    ball.ExplosionParticles = AddHitEffect(i_Root);
    ball.m_ShootToTargetPower = 1.6f;
    ball.m_ShootToTargetVelocity = 22;
    ball.m_ShootBackForce = -0.5f;
    ball.m_ShootBackY = -1.2f;
    ball.m_FakeParent = i_Root.AddChild("Carrier");

    // The blast has a body and a trigger of its own, apart from the ball's small solid collider.
    // It reaches 1.1 m.
    SceneObject& blast = i_Root.AddChild("Blast");
    blast.Add<SphereCollider>(1.1f).SetTrigger();
    blast.Add<RigidBody>(1, true);
    auto& trigger = blast.Add<ExplosionTimeTrigger>();
    trigger.m_Force = 4;
    // Leaves the ball out of its own blast. Body must have been set above before it is listed
    // here.
    trigger.m_IgnoreBodies = {ball.Body};
    // Off until something switches it on, so that a ball in flight does not push what it passes.
    blast.SetActive(false);
    ball.m_ExplosionTimeTrigger = trigger;
}

// The barrel points along -z, so the kick goes 0.14 towards +z in 0.06 s and settles slowly over
// the rest. The tracks find the part by the name "Head" that AddPitchingMachine gives it, and they
// start and end at zero, where the Rest state holds it.
ClipPtr recoil() {
    static const ClipPtr s_Clip =
        AnimationClip(0.5f)
            .Position("Head",
                      {{0, {0, 0, 0}}, {0.06f, {0, 0.03f, 0.14f}, eEase::OutQuad}, {0.5f, {0, 0, 0}, eEase::OutBack}})
            .Rotation("Head", {{0, {}}, {0.06f, {-8, 0, 0}}, {0.5f, {}, eEase::OutBack}});
    return s_Clip;
}

void modelMachineStand(Model i_Model) {
    // Three legs 120 degrees apart, each leaning from the hub to a foot 0.55 m out. Just the hub
    // is solid.
    for (const float yaw : {0.f, 120.f, 240.f})
        i_Model.At({}, yaw).Tube({0, 0.7f, 0}, {0, 0, 0.55f}, 0.04f, k_SteelDark).Sides(6);
    i_Model.Cylinder({0, 0.72f, 0}, 0.08f, 0.16f, k_Steel).Solid();
}

void modelMachineHead(Model i_Model) {
    i_Model.Box({0, 0.28f, 0}, {0.62f, 0.42f, 0.7f}, k_Reward).Round(0.1f);
    i_Model.Box({0, 0.28f, -0.36f}, {0.5f, 0.3f, 0.05f}, k_SteelDark).Round(0.03f);
    for (const float x : {-0.17f, 0.17f}) {
        i_Model.Cylinder({x, 0.28f, -0.3f}, 0.15f, 0.08f, k_Ink).Turn({0, 0, 90}).Round(0.03f).Sides(14);
        // The hub is 1 cm longer than the wheel is thick, so it stands out 5 mm on either side
        // instead of vanishing inside it.
        i_Model.Cylinder({x, 0.28f, -0.3f}, 0.06f, 0.09f, k_Chrome).Turn({0, 0, 90}).Sides(8);
    }
    i_Model.Cylinder({0, 0.28f, -0.45f}, 0.09f, 0.2f, k_Steel).Turn({90, 0, 0}).Sides(10);
    i_Model.Cone({0, 0.68f, 0.12f}, 0.12f, 0.26f, 0.3f, k_Guard).Sides(12);
    for (const Vec3& at : {Vec3(-0.08f, 0.84f, 0.1f), Vec3(0.08f, 0.84f, 0.16f), Vec3(0, 0.86f, 0.02f)})
        i_Model.Ball(at, k_BallRadius, k_White).Sides(8);
    i_Model.Box({0.32f, 0.32f, 0.1f}, {0.04f, 0.12f, 0.22f}, k_Danger).Glow(0.7f);
    i_Model.Text("PITCH-O-MATIC", {0, 0.4f, -0.372f}, 0.06f, k_Reward);
}

} // namespace

void AddPlate(SceneObject& i_Parent, Vec3 i_Plate) {
    // The flat pieces lie at 0.004, 0.006 and 0.008 m; pieces that overlap at the same height
    // would flicker.
    const Model set = Model().At(i_Plate);
    // The corner's dirt, and its lines out into the field: with the plate, or it is a bare disc in the yard.
    set.Disc({0, 0.004f, 0.3f}, 3.2f, k_Sand);
    set.Patch({0, 0.006f, 8}, {3.2f, 10}, k_Sand);
    set.Disc({0, 0.006f, 13}, 2, k_Sand);
    for (const float side : {-1.f, 1.f}) Building::Stripe(set, {side * 0.8f, 0.8f}, {side * 9, 18}, 0.1f, k_Paper);
    set.Cutout({0, 0.02f, 0.1f}, {{-0.22f, 0}, {0.22f, 0}, {0.22f, 0.22f}, {0, 0.42f}, {-0.22f, 0.22f}}, 0.03f, k_White)
        .Turn({90, 0, 0});
    for (const float x : {-0.75f, 0.75f}) {
        set.Patch({x, 0.006f, 0.3f}, {0.7f, 1.2f}, k_Paper);
        set.Patch({x, 0.008f, 0.3f}, {0.58f, 1.08f}, k_Sand);
    }
    // Low behind the batter, where the camera looks over it, and tall at the sides.
    const Model stop = set.At({0, 0, -2.2f});
    stop.Box({0, 0.45f, 0}, {4.4f, 0.9f, 0.3f}, k_GuardDark).Round(0.12f).Solid();
    stop.Box({0, 0.92f, 0}, {4.5f, 0.1f, 0.36f}, k_Guard).Round(0.05f);
    // One wing only: the other would stand across the walk to the plate.
    Building::Fence(stop.At({-2.2f, 0, 0}, -30), {0, 0}, {0, 2.6f}, 3.2f);
    // The post stands at -2.2, the end of the 4.4 m wall, where the fence begins, and tops the
    // fence by 10 cm.
    stop.Tube({-2.2f, 0, 0}, {-2.2f, 3.3f, 0}, 0.06f, k_Steel).Sides(6);
    const Model stand = set.At({-0.75f, 0, 0.2f});
    stand.Cylinder({0, 0.03f, 0}, 0.16f, 0.06f, k_SteelDark);
    stand.Tube({0, 0, 0}, {0, 0.55f, 0}, 0.02f, k_Steel).Sides(5);
    stand.Torus({0, 0.55f, 0}, 0.06f, 0.015f, k_Steel).Sides(8);
    const Model basket = set.At({-1.7f, 0, -1.3f}, 20);
    basket.Box({0, 0.22f, 0}, {0.5f, 0.44f, 0.4f}, k_Guard).Round(0.05f).Solid();
    for (const Vec3& at : {Vec3(-0.12f, 0.46f, -0.06f), Vec3(0.1f, 0.47f, 0.05f), Vec3(0.02f, 0.5f, -0.1f)})
        basket.Ball(at, k_BallRadius, k_White).Sides(8);
    Props::Sign(set.At({2.4f, 1.6f, -2.05f}), "BATTING\nPRACTICE", k_GuardDark, 0.2f);
    // The stop, the stand and the basket are placed with At on this same model, so this one call
    // builds them all and has to come last.
    set.Build(i_Parent, "Plate");
}

BaseballBat& AddBat(SceneObject& i_Parent, Vec3 i_At) {
    SceneObject& object = AddProp(i_Parent, "Bat", modelBat, i_At);
    // Turned over to stand with the barrel down. Its tip then lies about 0.85 m below i_At, so
    // i_At has to be at least that high to keep it out of the ground.
    object.SetLocalEuler({180, 0, 0});
    auto& bat = object.Add<BaseballBat>();
    bat.NewParentAnimation = object.Add<NewParentAnimation>();
    return bat;
}

PitcherMachine& AddPitchingMachine(SceneObject& i_Parent, Vec3 i_At) {
    SceneObject& root = AddProp(i_Parent, "PitchingMachine", modelMachineStand, i_At);
    // The head is an object of its own so that the recoil can move it while the stand keeps still.
    AddProp(root, "Head", modelMachineHead, {0, 0.78f, 0});
    auto& machine = root.Add<PitcherMachine>();
    machine.m_ShootVelocity = 13;
    machine.m_BaseballBallPrefab = Template<BaseballBall>("Ball", buildBall);
    // Turned by 180 because the barrel is on the -z side of the machine.
    machine.m_BallStart = AddPoint(root, "Muzzle", k_Muzzle + Vec3(0, 0.78f - 0.5f, 0), 180);
    machine.m_ShootParticles = AddPuff(root, k_Muzzle + Vec3(0, 0.28f, -0.1f));
    machine.m_ShootParticles->Object().SetLocalScale(Vec3(0.35f));
    auto& animator = root.Add<Animator>();
    // Gives the head a resting place to return to when the one-shot Attack is over.
    animator.Graph().Base().State("Rest", AnimationClip(1).Position("Head", {{0, {0, 0, 0}}}));
    animator.Graph().Base().OneShot("Attack", recoil());
    machine.m_Animator = animator;
    return machine;
}

BaseballTargetBase& AddPersonTarget(SceneObject& i_Parent, std::string i_Name, std::string_view i_Outfit,
                                    eTargetType i_Type, Vec3 i_At, float i_Yaw) {
    auto& person = AddPerson(i_Parent, i_Name, i_Outfit, i_At, i_Yaw);
    auto& target = person.Object().Add<BaseballTargetCharacter>();
    target.m_TargetType = i_Type;
    target.m_CharacterController = person;
    // Centred at 0.95 and 1.9 high, the box runs from the feet to 1.9 m; the marker at 2.1 floats
    // clear above it.
    addHitBox(person.Object(), target, {0, 0.95f, 0}, {0.9f, 1.9f, 0.7f});
    // Just the Good type gets an arrow; for the others m_Marker is not set here, so code that
    // reads it must allow for that.
    if (i_Type == eTargetType::Good) target.m_Marker = &AddGuideArrow(person.Object(), {0, 2.1f, 0}, k_Danger, 0.9f);
    return target;
}

BaseballTargetBase& AddCrateTarget(SceneObject& i_Parent, Vec3 i_At) {
    SceneObject& root = AddPoint(i_Parent, "Crates", i_At, 15);
    auto& target = root.Add<BaseballTargetBase>();
    target.m_TargetType = eTargetType::Neutral;
    // Two crates side by side and a third across them. They are 0.78 wide and set 0.84 apart, and
    // the upper one starts at 0.8, so the bodies do not begin inside each other and get thrown
    // apart.
    for (const Vec3& at : {Vec3(-0.42f, 0, 0), Vec3(0.42f, 0, 0.05f), Vec3(0, 0.8f, 0)}) {
        SceneObject& crate = AddProp(
            root, "Crate", [](Model i_Model) { Props::Crate(i_Model, 0.78f); }, at);
        crate.Add<RigidBody>(3);
    }
    // Reaches from the ground to 1.6 m, just over the top crate at 1.58. It hangs on the root
    // rather than on a crate, so it does not tumble with them.
    addHitBox(root, target, {0, 0.8f, 0}, {1.7f, 1.6f, 0.9f});
    return target;
}

BaseballTargetBase& AddCanTarget(SceneObject& i_Parent, Vec3 i_At) {
    SceneObject& root = AddPoint(i_Parent, "Cans", i_At);
    auto& target = root.Add<BaseballTargetBase>();
    target.m_TargetType = eTargetType::Neutral;
    AddProp(root, "Drum", [](Model i_Model) { Props::Barrel(i_Model, k_Leaf); });
    const Color labels[] = {k_Danger, k_Reward, k_Guard};
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3 - row; ++i) {
            // Centres each row of the pyramid. Row 0 has x at -0.19, 0 and 0.19, row 1 at -0.095
            // and 0.095, and row 2 at 0. The division must be in floats, or row 1 would lose its
            // half step. Rows rise by 0.23 for cans 0.22 high, which leaves 1 cm between them.
            const Vec3 at{0.19f * (float(i) - float(2 - row) / 2), 0.97f + 0.23f * float(row), 0};
            // The count runs on across the rows, so the six cans use each of the three colours
            // twice.
            const Color label = labels[count++ % 3];
            SceneObject& can = AddProp(
                root, "Can",
                [label](Model i_Model) {
                    i_Model.Cylinder({0, 0, 0}, 0.08f, 0.22f, k_Chrome).Round(0.015f).Sides(10);
                    // The label is 2 mm wider in radius than the can, so that it shows on the
                    // outside.
                    i_Model.Cylinder({0, 0, 0}, 0.082f, 0.12f, label).Round(0).Sides(10);
                },
                at);
            can.Add<CapsuleCollider>(0.08f, 0.22f);
            can.Add<RigidBody>(1.2f);
        }
    }
    // Spans 0.8 to 1.6 m, which takes in the cans from 0.86 to 1.54 and leaves out the lower part
    // of the drum.
    addHitBox(root, target, {0, 1.2f, 0}, {0.8f, 0.8f, 0.6f});
    return target;
}

} // namespace Cellblock::BaseballCorner
