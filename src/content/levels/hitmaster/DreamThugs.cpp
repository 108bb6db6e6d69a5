/*
 * Builds a complete thug under a path point: the person, his club, trigger body, nav agent,
 * animation graph and effects. AddThug() assembles him once, while the level is built, and passes
 * HitMasterEnemy its settings through that component's public data. The two are joined by name,
 * since the graph's parameters, the attack state and the hit event are spelled from
 * HitMasterEnemy's enums. Once the enemy reports himself dead, PuffWhenDown on the same object
 * counts the delay and switches the thug off. The clips are function-local statics, baked on first
 * use and shared by every thug.
 */
#include "content/levels/hitmaster/DreamThugs.h"

#include "content/kit/Effects.h"
#include "content/kit/FigureClip.h"
#include "content/kit/FigureGaits.h"
#include "content/kit/FigureGraph.h"
#include "content/kit/Model.h"
#include "content/kit/People.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/config/eTags.h"
#include "minigame/characters/SkinBase.h"
#include "minigames/stealth/hitmaster/HitMasterEnemy.h"

namespace Cellblock {
namespace {

using namespace Palette;
using Enemy = HitMasterEnemy;
using enum eEase;
constexpr eHand k_Right = eHand::Right, k_Left = eHand::Left;

// The blow itself comes later still, 0.56 seconds into the swing clip.
constexpr float k_WindUp = 0.45f; ///< real seconds from stopping to the swing
constexpr float k_Body = 0.32f; ///< metres: the radius of the trigger the camera finds him by
constexpr Color k_Haze = Color::Hex(0xc9a6ff);
constexpr float k_Lying = 1.1f; ///< seconds that a fallen thug lies before he goes up in a puff

/// Sends a fallen thug up in a puff of stars a little after his fall, so that the walk on never passes through him.
class PuffWhenDown final : public Component {
public:
    Ref<HitMasterEnemy> m_Enemy;

protected:
    void OnUpdate() override {
        // The order of the tests matters: the clock adds time only once he is dead, so it starts
        // from zero at his fall.
        if (!m_Enemy->IsDie() || (m_DownFor += Time::Delta()) < k_Lying) return;
        // The cloud hangs from the thug's parent, not from the thug, because he is switched off
        // below and would take it with him.
        SceneObject& cloud = Object().Parent()->AddChild("Poof");
        // The head shows where the fallen body lies; the fixed height keeps the puff near the
        // floor whatever the pose.
        cloud.SetPosition(WithY(m_Enemy->m_CharacterController->Skin()->Head->Position(), 0.4f));
        ParticleSystem& puff = AddPuff(cloud, {}, k_Haze);
        puff.m_DestroysObjectWhenDone = true;
        puff.Play();
        AddSparkleBurst(cloud, {0, 0.3f, 0}).Play();
        // Without this the test above would pass again on the next frame and add another cloud.
        Object().SetActive(false);
    }

private:
    float m_DownFor = 0; ///< seconds
};

// Names come from the enum, so renaming a value there changes the graph with it.
std::string parameter(Enemy::eAnimatorParameters i_Parameter) {
    return EnumName(i_Parameter);
}

// The origin is the grip: the handle runs 0.12 below it and 0.18 above, and the head ends near
// 0.73.
void club(Model i_Model) {
    i_Model.Rod({0, -0.12f, 0}, {0, 0.18f, 0}, 0.035f, k_WoodDark);
    i_Model.Rod({0, 0.18f, 0}, {0, 0.62f, 0}, 0.075f, k_Wood);
    i_Model.Ball({0, 0.64f, 0}, 0.085f, k_Wood);
}

// The shared stance. The idle sways about it, and the swing starts and ends on it so that the two
// join without a jump.
FigurePose menacing() {
    return FigurePose()
        .Crouch(0.06f)
        .Bend(8)
        .Head(-6)
        .Hand(k_Right, {0.32f, 1.05f, 0.22f})
        .Grip(k_Right, {30, 0, 0})
        .Arm(k_Left, 35, 28, 95)
        .Face(Faces::k_Angry);
}

/// Idle: tapping the club into the palm.
ClipPtr threaten() {
    const FigurePose up = menacing().Hand(k_Right, {0.3f, 1.15f, 0.2f}).Hand(k_Left, {0.05f, 0.95f, 0.35f});
    const FigurePose down = menacing().Hand(k_Right, {0.26f, 1.02f, 0.3f}).Hand(k_Left, {0.05f, 0.92f, 0.35f});
    static const ClipPtr s_Clip = FigureClip::Swaying(0.9f, up, down);
    return s_Clip;
}

std::vector<ClipPtr> swagger() {
    // The sine is 0 at phase 0, 1 at 0.25, -1 at 0.75 and 0 again at 1, so the added motion closes
    // with the stride. Here the club hand moves between 0.96 and 1.04.
    static const std::vector<ClipPtr> s_Clips = MakeWalkClips([](const FigurePose& i_Pose, float i_Phase) {
        const float swing = std::sin(2 * k_Pi * i_Phase);
        return i_Pose.Bend(-6, 10 * swing, 4 * swing)
            .Head(-4, -8 * swing)
            .Hand(k_Right, {0.34f, 1.0f + 0.04f * swing, 0.16f})
            .Grip(k_Right, {20, 0, 0})
            .Arm(k_Left, 30 * swing, 30, 40)
            .Face(Faces::k_Sly);
    });
    return s_Clips;
}

std::vector<ClipPtr> lumber() {
    static const std::vector<ClipPtr> s_Clips = MakeWalkClips([](const FigurePose& i_Pose, float i_Phase) {
        const float swing = std::sin(2 * k_Pi * i_Phase);
        // The free arm swings against the club hand: at the top of the sine the hand is at 0.77
        // and the arm's first angle is -5, at the bottom 0.67 and 45.
        return i_Pose.Crouch(0.08f)
            .Bend(20, 6 * swing)
            .Head(-22)
            .Hand(k_Right, {0.3f, 0.72f + 0.05f * swing, 0.3f})
            .Grip(k_Right, {70, 0, 0})
            .Arm(k_Left, 20 - 25 * swing, 22, 30)
            .Face(Faces::k_Angry);
    });
    return s_Clips;
}

std::vector<ClipPtr> stalk() {
    static const std::vector<ClipPtr> s_Clips = MakeWalkClips([](const FigurePose& i_Pose, float i_Phase) {
        const float swing = std::sin(2 * k_Pi * i_Phase);
        // Both hands are held still here, the club up by the shoulder, and only the trunk twists
        // with the stride.
        return i_Pose.Crouch(0.12f)
            .Bend(12, -8 * swing)
            .Head(-12)
            .Hand(k_Right, {0.28f, 1.45f, -0.02f})
            .Grip(k_Right, {-30, 0, 0})
            .Hand(k_Left, {-0.1f, 1.05f, 0.36f})
            .Face(Faces::k_Shouting);
    });
    return s_Clips;
}

/// Up over the shoulder, down onto the player at "CreatedHit", and back to the threat.
ClipPtr swing() {
    static const ClipPtr s_Clip = [] {
        const FigurePose raised = menacing()
                                      .Bend(-8, 20)
                                      .Hand(k_Right, {0.3f, 1.75f, -0.15f})
                                      .Grip(k_Right, {-60, 0, 0})
                                      .Face(Faces::k_Shouting);
        const FigurePose blow = menacing()
                                    .Crouch(0.14f)
                                    .Bend(26, -18)
                                    .Hand(k_Right, {0.08f, 1.1f, 0.72f})
                                    .Grip(k_Right, {80, 0, 0})
                                    .Face(Faces::k_Straining);
        // The club falls from raised to blow in 0.14 seconds, and the event shares the blow's key
        // time, so the hit counts as the club arrives. Move both together when retiming.
        return FigureClip(1.05f)
            .Key(0, menacing())
            .Key(0.42f, raised, OutQuad)
            .Key(0.56f, blow, InQuad)
            .Event(0.56f, EnumName(Enemy::eAnimatorEvents::CreatedHit))
            .Key(0.75f, blow.Crouch(0.1f))
            .Key(1.05f, menacing())
            .Bake();
    }();
    return s_Clip;
}

void addClips(Animator& io_Animator) {
    AnimatorLayer& base = io_Animator.Graph().Base();
    const std::string walk = parameter(Enemy::eAnimatorParameters::Walk);
    const std::string index = parameter(Enemy::eAnimatorParameters::WalkIndex);
    base.State("Idle", threaten());
    // A row's place is its WalkIndex value, so reordering the rows changes which walk an index
    // picks. A new walk needs a row here, a higher k_WalkCount and its index in AddThug().
    const std::pair<const char*, std::vector<ClipPtr>> walks[DreamThugs::k_WalkCount] = {
        {"Walk", swagger()}, {"Lumber", lumber()}, {"Stalk", stalk()}};
    for (int i = 0; i < DreamThugs::k_WalkCount; ++i) {
        const auto& [name, clips] = walks[i];
        base.Gait(name, clips, 1).InGroup(k_FigureFree);
        // Both conditions must hold: with Walk set and WalkIndex at 1, only the transition to
        // "Lumber" can fire.
        base.Transition(k_FigureFree, name).When(walk).WhenEquals(index, i).Fade(0.2f);
    }
    base.OneShot(parameter(Enemy::eAnimatorParameters::Attack), swing(), 0.12f);
}

// Makes a burst that needs no handling by whoever spawns it: it plays when enabled and removes its
// object when done.
ParticleSystem& stars(SceneObject& i_Object, float i_Size) {
    ParticleSystem& burst = AddHitEffect(i_Object);
    burst.Object().SetLocalScale(Vec3(i_Size));
    burst.m_Settings.PlaysOnEnable = true;
    burst.m_DestroysObjectWhenDone = true;
    return burst;
}

} // namespace

HitMasterEnemy& DreamThugs::AddThug(SceneObject& i_Point, std::string_view i_Outfit, Vec3 i_Position, float i_Yaw,
                                    Pace i_Pace) {
    auto& person = AddPerson<CharacterWithSkin>(i_Point, "Thug", i_Outfit, i_Position, i_Yaw);
    SceneObject& object = person.Object();
    object.SetTag(eTags::HitMasterEnemy);
    // Relies on AddPerson() having given the person a capsule, which is resized here rather than
    // added.
    auto& body = *object.Get<CapsuleCollider>();
    body.SetRadius(k_Body);
    body.SetTrigger();
    AddProp(*person.Skin()->HandRightSimpleEquip, "Club", club);
    addClips(person.Animator());

    auto& enemy = object.Add<HitMasterEnemy>();
    enemy.m_CharacterController = person;
    enemy.m_DefaultMuscleData = {.Time = 0.2f,
                                 .m_MappingWeightDefault = 1,
                                 .m_PinWeightDefault = 1,
                                 .m_MuscleWeightDefault = 1,
                                 .m_MuscleDamperDefault = 0.5f};
    enemy.m_DieForce = {.Force = 30, .ForceY = 0.35f, .Time = 0.2f};
    // Each index must have a row in addClips(), or no walk transition would match it.
    enemy.m_AnimatorData.m_WalkIndexes = {0, 1, 2};
    enemy.m_AIData.Agent = AddNavAgent(person, i_Pace.Speed);
    // Speed and reach together set the arrival time. In a straight line to the point's origin, a
    // thug at {-1, 0, 6.2} with speed 1.2 and reach 1.05 has 5.23 metres to walk, about 4.4
    // seconds; one at {1.1, 0, 7.8} with 0.9 and 1.3 takes about 7.3.
    enemy.m_AIData.Attack = {.Distance = i_Pace.Reach, .Delay = k_WindUp};
    enemy.m_ParticlesData.Hit = Template<>("Stars", [](SceneObject& i_Root) { stars(i_Root, 0.6f); });
    enemy.m_ParticlesData.CriticalHit = Template<>("BigStars", [](SceneObject& i_Root) {
        stars(i_Root, 1);
        // The sparkles need their own flag, since stars() sets it only on the burst it makes.
        AddSparkleBurst(i_Root, {}, k_Reward).m_Settings.PlaysOnEnable = true;
    });
    ParticleSystem& glow = AddSparkles(object, {0, 1, 0}, k_Haze);
    glow.m_Settings.PlaysOnEnable = true;
    glow.Object().SetLocalScale(Vec3(0.6f));
    enemy.m_ParticlesData.Glow = glow;
    object.Add<PuffWhenDown>().m_Enemy = enemy;
    return enemy;
}

} // namespace Cellblock
