#pragma once

#include "engine/animation/AnimationClip.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a layer plays while it is in one state: a clip, or a blend of clips that keep in step.
struct AnimatorState {
    struct Motion {
        float Threshold = 0;
        ClipPtr Clip;
    };

    std::string Name;
    std::string Group;
    std::vector<Motion> Motions; ///< by ascending threshold; the first one's events and wrap are the state's
    std::string BlendParameter;
    bool IsGait = false;
    int InPlaceMotion = 0;
    float Rate = 1;
    std::string RateParameter;
    bool IsStaggered = false;

    /// Lets transitions that start from this group's name leave the state too.
    AnimatorState& InGroup(std::string i_Group);
    /// Plays faster or slower than authored.
    AnimatorState& AtRate(float i_Rate);
    /// Multiplies the rate by a float parameter (which is 0 until it is set: see `AnimatorGraph::SetDefault`).
    AnimatorState& RateFrom(std::string i_Parameter);
    /// Has each animator start the clip at a point of its own, so that a crowd is out of step. Only for a loop without
    /// events.
    AnimatorState& Staggered();
};

/// A way from one state to another, taken when all its conditions hold.
struct AnimatorTransition {
    enum class eTest { True, False, Triggered, Equals, NotEquals, Above, Below };

    struct Condition {
        std::string Parameter;
        eTest Test = eTest::True;
        float Value = 0;
    };

    std::string From; ///< a state, a group, or empty for any state
    std::string To;
    std::vector<Condition> Conditions;
    bool WaitsForEnd = false;
    float FadeTime = 0.15f; ///< seconds

    /// Needs the bool to be true; the conditions of one transition must all hold.
    AnimatorTransition& When(std::string i_Bool);
    /// Needs the bool to be false.
    AnimatorTransition& Unless(std::string i_Bool);
    /// Needs a latched trigger, and uses it up.
    AnimatorTransition& On(std::string i_Trigger);
    /// Needs the integer to have that value.
    AnimatorTransition& WhenEquals(std::string i_Integer, int i_Value);
    /// Needs the integer to have another value.
    AnimatorTransition& UnlessEquals(std::string i_Integer, int i_Value);
    /// Needs the number to be greater than the value.
    AnimatorTransition& WhenAbove(std::string i_Number, float i_Value);
    /// Needs the number to be less than the value.
    AnimatorTransition& WhenBelow(std::string i_Number, float i_Value);
    /// Waits until the clip has played to its end (a loop: to the end of a pass), so none of its events is lost.
    AnimatorTransition& AtEnd();
    /// The length of the cross-fade.
    AnimatorTransition& Fade(float i_Seconds);
};

/// A state machine. It starts in its first state, and where two transitions are open the one added last wins, so what
/// a level adds to a common graph overrules it. A channel that its clips do not key shows the layer below.
class AnimatorLayer final {
public:
    /// Adds a state. Naming an existing one swaps its clip and keeps its group and transitions.
    AnimatorState& State(std::string i_Name, ClipPtr i_Clip = {});
    /// The same for a state that blends the two clips whose thresholds enclose a float parameter.
    AnimatorState& Blend(std::string i_Name, std::string i_Parameter, std::vector<AnimatorState::Motion> i_Motions);
    /// The same for walking. While the animator's object moves, its ground speed picks among the looping clips (slowest
    /// first, each with a stride) and the distance covered advances them, so feet do not slide. At a standstill the
    /// state goes on in place, at the pace of the clip `i_InPlace`.
    AnimatorState& Gait(std::string i_Name, const std::vector<ClipPtr>& i_Clips, int i_InPlace = 0);

    /// Adds a transition from a state or a group. The target may be added later.
    AnimatorTransition& Transition(std::string i_From, std::string i_To);
    /// Adds a transition from every state. From the target itself it is open only on a trigger, and restarts it.
    AnimatorTransition& FromAny(std::string i_To);
    /// Drops every transition into a state, for a level that gives the state's parameter another meaning.
    void RemoveTransitionsTo(std::string_view i_State);

    /// Adds a state named after a bool, entered from `i_From` while that is true and left for the first state when not.
    AnimatorState& Hold(const std::string& i_Bool, ClipPtr i_Clip, std::string i_From, float i_Fade = 0.2f);
    /// Adds a state named after a trigger, which plays it from any state; at its end the first state follows.
    AnimatorState& OneShot(const std::string& i_Trigger, ClipPtr i_Clip, float i_Fade = 0.1f);

    /// In the order they were added; the first is where the layer starts.
    const std::deque<AnimatorState>& States() const { return m_States; }
    /// In the order they were added.
    const std::deque<AnimatorTransition>& Transitions() const { return m_Transitions; }

    float m_Weight = 1; ///< at the start, and after deactivation
    std::vector<std::string> m_Mask; ///< the objects, with all below them, that the layer may move; empty for all

private:
    AnimatorState& state(std::string i_Name, std::vector<AnimatorState::Motion> i_Motions);

    std::deque<AnimatorState> m_States;
    std::deque<AnimatorTransition> m_Transitions;
};

/// The layers of an animator. Parameters need no declaring: they are the names that the layers use.
///
///     graph.Base().State("Closed");
///     graph.Base().Hold("Open", open, "Closed");
///     graph.Base().OneShot("Rattle", rattle);
class AnimatorGraph final {
public:
    struct Default {
        std::string Parameter;
        float Value = 0;
    };

    /// Layer 0.
    AnimatorLayer& Base() { return m_Layers.front(); }
    /// Adds a layer over the others; the first one added is layer 1.
    AnimatorLayer& AddLayer(float i_Weight, std::vector<std::string> i_Mask = {});
    /// Gives a parameter a starting value other than 0 (1 for true).
    void SetDefault(std::string i_Parameter, float i_Value);

    /// Whether any state or transition reads the parameter.
    bool Uses(std::string_view i_Parameter) const;
    /// Layer 0 first, each drawn over those before it.
    const std::deque<AnimatorLayer>& Layers() const { return m_Layers; }
    /// The starting values other than 0, in the order they were given.
    const std::vector<Default>& Defaults() const { return m_Defaults; }

private:
    std::deque<AnimatorLayer> m_Layers = std::deque<AnimatorLayer>(1);
    std::vector<Default> m_Defaults;
};

} // namespace Engine
