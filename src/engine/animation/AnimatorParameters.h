#pragma once

#include "engine/animation/AnimatorGraph.h"

#include <map>
#include <set>

namespace Engine {

/// The values that steer one animator. Bools and integers are kept as floats.
class AnimatorParameters final {
public:
    /// The graph supplies the value of what was never set.
    explicit AnimatorParameters(const AnimatorGraph& i_Graph) : m_Graph(i_Graph) {}

    /// The value last set, else the graph's default, else 0.
    float Value(std::string_view i_Name) const;
    /// Sets a bool (1 or 0), an integer or a number.
    void SetValue(std::string_view i_Name, float i_Value);
    /// Whether the trigger is latched.
    bool IsTriggered(std::string_view i_Name) const { return m_Triggers.contains(i_Name); }
    /// Latches the trigger, or drops it.
    void SetTriggered(std::string_view i_Name, bool i_IsTriggered);
    /// Forgets every value set and every latched trigger.
    void Reset();

    /// Whether all the transition's conditions hold.
    bool Allow(const AnimatorTransition& i_Transition) const;
    /// Drops the triggers that the transition needs, once it is taken.
    void UseUpTriggers(const AnimatorTransition& i_Transition);

private:
    bool holds(const AnimatorTransition::Condition& i_Condition) const;

    const AnimatorGraph& m_Graph;
    std::map<std::string, float, std::less<>> m_Values;
    std::set<std::string, std::less<>> m_Triggers;
};

} // namespace Engine
