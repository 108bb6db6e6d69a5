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

    float Value(std::string_view i_Name) const;
    void SetValue(std::string_view i_Name, float i_Value);
    bool IsTriggered(std::string_view i_Name) const { return m_Triggers.contains(i_Name); }
    void SetTriggered(std::string_view i_Name, bool i_IsTriggered);
    void Reset();

    bool Allow(const AnimatorTransition& i_Transition) const;
    void UseUpTriggers(const AnimatorTransition& i_Transition);

private:
    bool holds(const AnimatorTransition::Condition& i_Condition) const;

    const AnimatorGraph& m_Graph;
    std::map<std::string, float, std::less<>> m_Values;
    std::set<std::string, std::less<>> m_Triggers;
};

} // namespace Engine
