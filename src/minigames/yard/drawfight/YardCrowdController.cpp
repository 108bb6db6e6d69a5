/*
 * Runs the people around the fight: spectators who gesture in a loop and clap once the fight is
 * completed, and wanderers who walk from point to point. A wanderer's cycle goes from
 * StartNewMove, which picks a destination, to OnUpdate, which notices the arrival, to moveNext,
 * which may pause and then starts over; m_IsMove tells whether a walk is under way. The controller
 * gathers both groups from its children and passes the calls on to each.
 */
#include "minigames/yard/drawfight/YardCrowdController.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "minigame/core/Waits.h"
#include "minigames/yard/drawfight/DrawFight.h"

namespace Cellblock {
namespace {

using eParameter = CharacerDrawFightCrowd::eAnimatorParameters;

constexpr float k_LookTime = 0.35f; ///< seconds
// Compared with a squared length, so the real distance is about 0.45 metres. That is a little more
// than k_Arrival, so a point that has just been picked does not count as reached from where the
// walker stands.
constexpr float k_MinPointDistance = 0.2f; ///< squared metres: nearer points are not worth the walk
constexpr float k_Arrival = 0.4f; ///< metres

} // namespace

int CharacerDrawFightCrowd::GestureAnimationData::GetRandomIndex() const {
    return m_Indexes.empty() ? 0 : m_Indexes[Random::Range(0, int(m_Indexes.size()))];
}

void CharacerDrawFightCrowd::OnEnable() {
    CharacterWithSkin::OnEnable();
    Listen(DrawFight::OnStateProgressionUpdated, [this](DrawFight&, DrawFight::eStateProgression i_Progression) {
        if (i_Progression == DrawFight::eStateProgression::Completed) StartVictoryClaps();
    });
}

void CharacerDrawFightCrowd::SkinUpdated() {
    CharacterWithSkin::SkinUpdated();
    Animator().SetBool(EnumName(eParameter::IsSit), m_IsSit);
}

void CharacerDrawFightCrowd::StartClaps() {
    // Ending the running loop first keeps a repeated call from leaving two loops to set gestures
    // on the same animator.
    stopCheering();
    m_IdleAnimation = StartRoutine(cheer());
    lookAtPoint();
}

void CharacerDrawFightCrowd::StartVictoryClaps() {
    stopCheering();
    Animator().SetBool(EnumName(eParameter::Claps), true);
    lookAtPoint();
}

void CharacerDrawFightCrowd::StopClaps() {
    stopCheering();
    Animator().SetBool(EnumName(eParameter::Claps), false);
}

void CharacerDrawFightCrowd::stopCheering() {
    m_IdleAnimation.Stop();
}

Routine CharacerDrawFightCrowd::cheer() {
    // The first wait is a random share of the delay, so spectators started together do not gesture
    // in step: a delay of 4 seconds and a random value of 0.25 give a first gesture after 1
    // second.
    co_await WaitIfPositive(CurrentGestureAnimationData().Delay.Value() * Random::Value());
    while (true) {
        // The index goes in before the trigger, so the gesture that the trigger starts is the one
        // just drawn.
        Animator().SetInteger(EnumName(eParameter::GestureIndex), CurrentGestureAnimationData().GetRandomIndex());
        Animator().SetTrigger(EnumName(eParameter::Gesture));
        co_await WaitIfPositive(CurrentGestureAnimationData().Delay.Value());
    }
}

void CharacerDrawFightCrowd::lookAtPoint() {
    if (!m_LookPoint) return;
    Vec3 toPoint = m_LookPoint->Position() - Object().Position();
    // Dropping the height keeps the spectator upright: he turns towards the point without leaning
    // up or down.
    toPoint.y = 0;
    // A point straight above or below leaves no direction to turn to.
    if (Length(toPoint) < 1e-4f) return;
    Tweens::Rotate(Object(), LookRotation(toPoint), k_LookTime).Ease(eEase::OutSine);
}

void CharacterCrowd::StartNewMove() {
    // Cleared first, so that both early returns leave OnUpdate with no arrival to check.
    m_IsMove = false;
    if (!m_Points) return;
    std::vector<SceneObject*> candidates;
    for (SceneObject* point : m_Points->Children()) {
        const Vec3 offset = point->Position() - Object().Position();
        if (Dot(offset, offset) > k_MinPointDistance) candidates.push_back(point);
    }
    if (candidates.empty()) return;
    m_Agent->SetDestination(candidates[Random::Range(0, int(candidates.size()))]->Position());
    Animator().SetBool("Walk", true);
    m_IsMove = true;
}

void CharacterCrowd::OnUpdate() {
    if (!m_IsMove) return;
    const Vec3 offset = m_Agent->Destination() - Object().Position();
    if (Dot(offset, offset) < k_Arrival * k_Arrival) StartRoutine(moveNext());
}

Routine CharacterCrowd::moveNext() {
    // Cleared before the pause, or OnUpdate would start another moveNext on every frame spent
    // standing at the point.
    m_IsMove = false;
    const float pause = m_DelayToMoveNextPoint.Value();
    if (pause > 0 && m_IsHaveDelayToMoveNextPoint) {
        Animator().SetBool("Walk", false);
        co_await Seconds{pause};
    }
    StartNewMove();
}

void CharacterCrowd::SkinUpdated() {
    CharacterWithSkin::SkinUpdated();
    if (m_IsAutoMove) StartNewMove();
}

void CharacterCrowd::StartRagdoll(std::optional<DieForceData> i_DieForceData) {
    // This also drops a pause pending in moveNext, which would otherwise end in StartNewMove and
    // send the fallen character walking.
    StopAllRoutines();
    m_Agent->Stop();
    m_Agent->SetEnabled(false);
    m_IsMove = false;
    CharacterWithSkin::StartRagdoll(i_DieForceData);
}

void CharacterCrowd::ResetRagdoll() {
    CharacterWithSkin::ResetRagdoll();
    // The agent has to be on again before StartNewMove gives it a destination.
    m_Agent->SetEnabled(true);
    m_Agent->Resume();
    StartNewMove();
}

void YardCrowdController::initRefs() {
    // Emptying the lists first lets this run again without entering anyone twice.
    m_CharacersDrawFightCrowd.clear();
    m_CharactersCrowd.clear();
    m_Agents.clear();
    for (auto* spectator : Object().GetAllInChildren<CharacerDrawFightCrowd>(eSearch::IncludeInactive))
        m_CharacersDrawFightCrowd.emplace_back(*spectator);
    for (auto* wanderer : Object().GetAllInChildren<CharacterCrowd>(eSearch::IncludeInactive))
        m_CharactersCrowd.emplace_back(*wanderer);
    for (auto* agent : Object().GetAllInChildren<NavAgent>(eSearch::IncludeInactive)) m_Agents.emplace_back(*agent);
}

void YardCrowdController::StartClaps() {
    for (const auto& spectator : m_CharacersDrawFightCrowd)
        if (spectator) spectator->StartClaps();
}

void YardCrowdController::StartVictoryClaps() {
    for (const auto& spectator : m_CharacersDrawFightCrowd)
        if (spectator) spectator->StartVictoryClaps();
}

void YardCrowdController::StopClaps() {
    for (const auto& spectator : m_CharacersDrawFightCrowd)
        if (spectator) spectator->StopClaps();
}

void YardCrowdController::StartMove() {
    // Agents are enabled before the wanderers set off, because StartNewMove hands its destination
    // to the agent.
    for (const auto& agent : m_Agents)
        if (agent) agent->SetEnabled(true);
    for (const auto& wanderer : m_CharactersCrowd)
        if (wanderer) wanderer->StartNewMove();
}

} // namespace Cellblock
