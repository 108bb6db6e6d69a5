/*
 * Answers what a transition asks of one animator's parameters: values live in a map over the
 * graph's defaults, latched triggers in a set of their own. Testing a transition changes nothing;
 * its triggers are spent by a separate call once it is taken, so a refused transition leaves them
 * latched.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>

namespace Engine {

using eTest = AnimatorTransition::eTest;

float AnimatorParameters::Value(std::string_view i_Name) const {
    if (const auto found = m_Values.find(i_Name); found != m_Values.end()) return found->second;
    float value = 0;
    // Runs to the end of the list, so of two defaults for one name the later one counts.
    for (const AnimatorGraph::Default& preset : m_Graph.Defaults())
        if (preset.Parameter == i_Name) value = preset.Value;
    return value;
}

void AnimatorParameters::SetValue(std::string_view i_Name, float i_Value) {
    m_Values.insert_or_assign(std::string(i_Name), i_Value);
}

void AnimatorParameters::SetTriggered(std::string_view i_Name, bool i_IsTriggered) {
    if (i_IsTriggered)
        m_Triggers.emplace(i_Name);
    else
        m_Triggers.erase(std::string(i_Name));
}

// Values fall back to the graph's defaults, not to 0.
void AnimatorParameters::Reset() {
    m_Values.clear();
    m_Triggers.clear();
}

// A transition without conditions is allowed at once.
bool AnimatorParameters::Allow(const AnimatorTransition& i_Transition) const {
    return std::ranges::all_of(i_Transition.Conditions, [this](const auto& i_Condition) { return holds(i_Condition); });
}

void AnimatorParameters::UseUpTriggers(const AnimatorTransition& i_Transition) {
    for (const AnimatorTransition::Condition& condition : i_Transition.Conditions)
        if (condition.Test == eTest::Triggered) m_Triggers.erase(condition.Parameter);
}

bool AnimatorParameters::holds(const AnimatorTransition::Condition& i_Condition) const {
    const std::string& name = i_Condition.Parameter;
    switch (i_Condition.Test) {
    case eTest::True: return Value(name) != 0;
    case eTest::False: return Value(name) == 0;
    case eTest::Triggered: return IsTriggered(name);
    // Exact comparison suits integers, which a float keeps exactly up to 16,777,216.
    case eTest::Equals: return Value(name) == i_Condition.Value;
    case eTest::NotEquals: return Value(name) != i_Condition.Value;
    case eTest::Above: return Value(name) > i_Condition.Value;
    case eTest::Below: return Value(name) < i_Condition.Value;
    }
    return false;
}

} // namespace Engine
