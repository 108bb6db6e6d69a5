/*
 * Blends a figure between its animation and its simulated limbs. Once a frame the system calls
 * Pose, which moves the life and mapping fades along, lets the limbs follow the bones and then
 * maps the limbs back onto them; each physics step drives the limbs in between. Limb objects are
 * switched on and off only through showLimbs, which also reconfigures them.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/RagdollLimb.h"

namespace Engine {
namespace {

constexpr float k_FadeOutTime = 0.2f; ///< seconds
constexpr float k_StillTime = 0.4f; ///< seconds
constexpr float k_FallTime = 2; ///< seconds after a kill, from which slow movements are creeping rather than toppling

/// Poses the enabled ragdolls after the animators.
struct RagdollSystem final : System {
    void Run(ePhase i_Phase) override {
        if (i_Phase != ePhase::Ragdolls) return;
        // Runs over a copy, because a handler of OnPosed may enable or disable ragdolls and so
        // change the list.
        for (const Ref<Ragdoll>& ragdoll : std::vector(Ragdolls))
            if (ragdoll && ragdoll->IsActiveAndEnabled()) Guarded("Ragdoll", [&] { ragdoll->Pose(Time::Delta()); });
    }

    std::vector<Ref<Ragdoll>> Ragdolls;
};

// The duration is the time for a full trip between 0 and 1: at 0.4 seconds, a frame of 0.1 moves
// the value by 0.25.
float Approach(float i_Value, float i_Target, float i_DeltaTime, float i_Duration) {
    return i_Duration > 0 ? MoveTowards(i_Value, i_Target, i_DeltaTime / i_Duration) : i_Target;
}

} // namespace

Ragdoll::Ragdoll() = default;
Ragdoll::~Ragdoll() = default;

Muscle& Ragdoll::AddMuscle(const LimbDescription& i_Limb) {
    const RagdollLimb* parent = nullptr;
    // The last match wins, which is the nearest bone above only if parents were added before their
    // children.
    for (const auto& limb : m_Limbs)
        if (i_Limb.Bone->IsWithin(*limb->m_Muscle.Target)) parent = limb.get();

    SceneObject& object = Object().AddChild(i_Limb.Bone->Name() + "Limb");
    // Inactive before anything is added, so the body and joint wait for showLimbs to bring them to
    // life.
    object.SetActive(false);
    Muscle& muscle = m_Limbs.emplace_back(std::make_unique<RagdollLimb>(parent, i_Limb.Limits))->m_Muscle;
    muscle.Group = i_Limb.Group;
    muscle.Target = i_Limb.Bone;
    muscle.Body = object.Add<RigidBody>(i_Limb.Mass);
    if (parent) muscle.Joint = object.Add<Joint>(parent->m_Muscle.Body);
    m_Muscles.emplace_back(muscle);
    return muscle;
}

void Ragdoll::SetMode(eMode i_Mode) {
    m_Mode = i_Mode;
    // Leaving Active hides nothing here: Pose first fades the mapping to 0 and then drops the
    // limbs.
    if (m_Mode == eMode::Active) showLimbs(true);
}

void Ragdoll::Kill() {
    if (std::exchange(m_IsDead, true)) return;
    m_SleepAt = Time::Now() + k_FallTime;
    showLimbs(true);
    // Needed even after showLimbs, which returns early when the limbs were already out and would
    // leave them set up as alive.
    configureLimbs();
}

void Ragdoll::Resurrect() {
    if (std::exchange(m_IsDead, false)) configureLimbs();
}

void Ragdoll::SetSolverIterations(int i_Iterations) {
    m_SolverIterations = i_Iterations;
    configureLimbs();
}

void Ragdoll::SetInternalCollisions(bool i_Collide) {
    m_HasInternalCollisions = i_Collide;
    configureLimbs();
}

void Ragdoll::Pose(float i_DeltaTime) {
    m_Life = Approach(m_Life, m_IsDead ? 0 : 1, i_DeltaTime, m_IsDead ? m_KillDuration : m_ResurrectDuration);
    // After a resurrection in Disabled mode the limbs stay until life is back at 1, and only then
    // does the mapping start to fade.
    const bool needsLimbs = m_Mode == eMode::Active || m_IsDead || (m_HasLimbs && m_Life < 1);
    m_Mapping = needsLimbs ? 1 : Approach(m_Mapping, 0, i_DeltaTime, k_FadeOutTime);
    for (const auto& limb : m_Limbs) limb->Unmap();
    showLimbs(m_Mapping > 0);

    if (m_HasLimbs) {
        // Every limb follows before the first one maps, since writing a parent bone also moves the
        // bones below it.
        for (const auto& limb : m_Limbs) limb->Follow(pinOf(limb->m_Muscle), m_IsDead);
        // The muscle's own weight counts only as far as the figure is alive: a weight of 0.5 gives
        // 1 at life 0, 0.75 at life 0.5 and 0.5 at life 1.
        for (const auto& limb : m_Limbs) limb->Map(m_Mapping * Lerp(1, limb->m_Muscle.MappingWeight, m_Life));
    }
    OnPosed.Raise();
}

void Ragdoll::OnEnable() {
    GetSystem<RagdollSystem>().Ragdolls.emplace_back(this);
}

void Ragdoll::OnDisable() {
    std::erase(GetSystem<RagdollSystem>().Ragdolls, this);
    for (const auto& limb : m_Limbs) limb->Unmap();
    showLimbs(false);
}

void Ragdoll::OnPhysicsStep() {
    if (!m_HasLimbs) return;
    for (const auto& limb : m_Limbs)
        limb->Drive(pinOf(limb->m_Muscle), Clamp01(m_MuscleWeight * limb->m_Muscle.MuscleWeight) * m_Life);
    if (m_IsDead) settle();
}

/// A limb wedged between the floor and its joint's limit would shiver for ever, so a slow heap is put to sleep whole.
void Ragdoll::settle() {
    // Any limb that is not slow pushes the deadline back, but never ahead of the one set by Kill.
    // After a kill at 10 seconds the deadline is 12; movement at 11.9 makes it 12.3.
    if (!std::ranges::all_of(m_Limbs, &RagdollLimb::IsSlow)) m_SleepAt = std::max(m_SleepAt, Time::Now() + k_StillTime);
    if (Time::Now() < m_SleepAt) return;
    for (const auto& limb : m_Limbs) limb->Sleep();
    m_SleepAt = Time::Now() + k_StillTime;
}

void Ragdoll::showLimbs(bool i_Show) {
    const bool show = i_Show && IsActiveAndEnabled();
    if (std::exchange(m_HasLimbs, show) == show) return;
    for (const auto& limb : m_Limbs) {
        if (show) limb->Snap();
        if (const RigidBody* body = limb->m_Muscle.Body) body->Object().SetActive(show);
    }
    configureLimbs();
}

void Ragdoll::configureLimbs() {
    const SceneObject& figure = Object().Parent() ? *Object().Parent() : Object();
    for (const auto& limb : m_Limbs) limb->Configure(figure, m_IsDead, m_HasInternalCollisions, m_SolverIterations);
}

float Ragdoll::pinOf(const Muscle& i_Muscle) const {
    // Pins let go at the moment of death, while the muscles fade with life over the kill duration.
    return m_IsDead ? 0 : Clamp01(m_PinWeight * i_Muscle.PinWeight) * m_Life;
}

} // namespace Engine
