/*
 * Turns a fighter's actions into animator parameters, and reads the JSON text that its clips send
 * back. The index of a walk or strike is set before the flag or trigger that starts it, so the
 * animator finds the new choice when it changes clips. The animator is not kept here but passed in
 * with each call.
 */
#include "hub/arcade/ArcadeMachineFighterController.h"

#include "engine/animation/Animator.h"

#include <array>
#include <nlohmann/json.hpp>

namespace Cellblock {
namespace {

using enum ArcadeMachineFighterController::eAnimatorParameters;

constexpr const char* k_EventType = "EventType";
constexpr const char* k_HitType = "HitType";

} // namespace

auto ArcadeMachineFighterController::AnimationEventData::FromText(const std::string& i_Text)
    -> std::optional<AnimationEventData> {
    // The last argument makes a syntax error give a discarded value instead of an exception, and
    // such a value is no object.
    const nlohmann::json record = nlohmann::json::parse(i_Text, nullptr, false);
    if (!record.is_object()) return {};
    // `value` throws on a member of the wrong type, so the types are checked first:
    // {"HitType":"3"} gives none, {"HitType":3} gives `LegRight`.
    for (const char* member : {k_EventType, k_HitType})
        if (record.contains(member) && !record[member].is_number_integer()) return {};
    // The range is not checked, so a HitType of 9 is passed on and whoever reads it must cope.
    return AnimationEventData{eSkinAnimationEventType(record.value(k_EventType, 0)),
                              eHitType(record.value(k_HitType, 0))};
}

std::string ArcadeMachineFighterController::AnimationEventData::ToText() const {
    return nlohmann::json{{k_EventType, int(EventType)}, {k_HitType, int(HitType)}}.dump();
}

std::string ArcadeMachineFighterController::NameOf(eAnimatorParameters i_Parameter) {
    // The order must match that of `eAnimatorParameters`, whose values are the positions here.
    static constexpr std::array k_Names{"Walk",           "IdleIndex", "WalkIndex",  "CreateHit",
                                        "CreateHitIndex", "GetHit",    "GetHitIndex"};
    return k_Names.at(size_t(i_Parameter));
}

void ArcadeMachineFighterController::StartIdleAnimation(Animator* i_Animator) const {
    if (!i_Animator) return;
    i_Animator->SetBool(NameOf(Walk), false);
    // A strike still pending in the trigger would otherwise play after the change to idle.
    i_Animator->ResetTrigger(NameOf(CreateHit));
}

void ArcadeMachineFighterController::StartMoveAnimation(Animator* i_Animator) const {
    if (!i_Animator) return;
    i_Animator->SetInteger(NameOf(WalkIndex), m_AnimationSettings.GetRandomWalk());
    i_Animator->SetBool(NameOf(Walk), true);
    i_Animator->ResetTrigger(NameOf(CreateHit));
}

void ArcadeMachineFighterController::StartHitAnimation(Animator* i_Animator, bool i_IsRandomLegOrHand) {
    if (!i_Animator) return;
    i_Animator->SetInteger(NameOf(IdleIndex), m_AnimationSettings.GetRandomIdle());
    const bool isLeg = i_IsRandomLegOrHand ? Random::Value() > 0.5f : m_IsNextHitLeg;
    i_Animator->SetInteger(NameOf(CreateHitIndex), m_AnimationSettings.GetRandomHit(isLeg));
    i_Animator->SetTrigger(NameOf(CreateHit));
    // The turn passes on after a random strike too, though that one does not read it.
    m_IsNextHitLeg = !m_IsNextHitLeg;
}

void ArcadeMachineFighterController::OnStart() {
    m_IsNextHitLeg = Random::Value() > 0.5f;
}

} // namespace Cellblock
