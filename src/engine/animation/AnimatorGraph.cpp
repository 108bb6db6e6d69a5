/*
 * Builds the description that an Animator plays: layers of states and transitions, with defaults
 * for parameters. Nothing is played or evaluated here. The chained methods return the item they
 * changed, and Hold and OneShot are shorthands made from State and Transition. States are referred
 * to by name without a check, so a transition may be added before its state. Both shorthands
 * return to the layer's first state, which must therefore be added before they are used.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

namespace Engine {

AnimatorState& AnimatorState::InGroup(std::string i_Group) {
    Group = std::move(i_Group);
    return *this;
}

AnimatorState& AnimatorState::AtRate(float i_Rate) {
    Rate = i_Rate;
    return *this;
}

AnimatorState& AnimatorState::RateFrom(std::string i_Parameter) {
    RateParameter = std::move(i_Parameter);
    return *this;
}

AnimatorState& AnimatorState::Staggered() {
    IsStaggered = true;
    return *this;
}

AnimatorTransition& AnimatorTransition::When(std::string i_Bool) {
    // Conditions add up: a further call appends one and replaces none.
    Conditions.push_back({std::move(i_Bool), eTest::True});
    return *this;
}

AnimatorTransition& AnimatorTransition::Unless(std::string i_Bool) {
    Conditions.push_back({std::move(i_Bool), eTest::False});
    return *this;
}

AnimatorTransition& AnimatorTransition::On(std::string i_Trigger) {
    Conditions.push_back({std::move(i_Trigger), eTest::Triggered});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenEquals(std::string i_Integer, int i_Value) {
    // Compared as a float, since the animator stores whole numbers that way too.
    Conditions.push_back({std::move(i_Integer), eTest::Equals, static_cast<float>(i_Value)});
    return *this;
}

AnimatorTransition& AnimatorTransition::UnlessEquals(std::string i_Integer, int i_Value) {
    Conditions.push_back({std::move(i_Integer), eTest::NotEquals, static_cast<float>(i_Value)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenAbove(std::string i_Number, float i_Value) {
    Conditions.push_back({std::move(i_Number), eTest::Above, i_Value});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenBelow(std::string i_Number, float i_Value) {
    Conditions.push_back({std::move(i_Number), eTest::Below, i_Value});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtEnd() {
    // A flag and not a condition, as it depends on no parameter; Uses doesn't look at it.
    WaitsForEnd = true;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float i_Seconds) {
    FadeTime = i_Seconds;
    return *this;
}

AnimatorState& AnimatorLayer::State(std::string i_Name, ClipPtr i_Clip) {
    // A plain state is a blend of a single motion, placed at 0.
    return state(std::move(i_Name), {{0, std::move(i_Clip)}});
}

AnimatorState& AnimatorLayer::Blend(std::string i_Name, std::string i_Parameter,
                                    std::vector<AnimatorState::Motion> i_Motions) {
    AnimatorState& blend = state(std::move(i_Name), std::move(i_Motions));
    // Set after the call, because state() clears the blend parameter.
    blend.BlendParameter = std::move(i_Parameter);
    return blend;
}

AnimatorState& AnimatorLayer::Gait(std::string i_Name, const std::vector<ClipPtr>& i_Clips, int i_InPlace) {
    std::vector<AnimatorState::Motion> motions;
    // Places each clip at its own ground speed: a stride of 1.4 m in 0.7 s sits at 2 metres a
    // second, and a clip without a stride at 0. The length is never zero, as the clip's
    // constructor sees to that.
    for (const ClipPtr& clip : i_Clips) motions.push_back({clip->Stride() / clip->Length(), clip});
    AnimatorState& gait = state(std::move(i_Name), std::move(motions));
    gait.IsGait = true;
    // Given three clips, an index of 5 becomes 2. The upper bound can't fall below 0, even for an
    // empty list of clips, because state() leaves at least one motion.
    gait.InPlaceMotion = std::clamp(i_InPlace, 0, static_cast<int>(gait.Motions.size()) - 1);
    return gait;
}

AnimatorTransition& AnimatorLayer::Transition(std::string i_From, std::string i_To) {
    AnimatorTransition& transition = m_Transitions.emplace_back();
    transition.From = std::move(i_From);
    transition.To = std::move(i_To);
    return transition;
}

AnimatorTransition& AnimatorLayer::FromAny(std::string i_To) {
    // An empty source name stands for any state.
    return Transition("", std::move(i_To));
}

void AnimatorLayer::RemoveTransitionsTo(std::string_view i_State) {
    // Transitions that lead out of the state stay.
    std::erase_if(m_Transitions, [&](const AnimatorTransition& i_Transition) { return i_Transition.To == i_State; });
}

// The state takes the bool's name, so setting that one parameter enters it from the given state
// and clearing it fades back to the first state. The fade time applies both ways.
AnimatorState& AnimatorLayer::Hold(const std::string& i_Bool, ClipPtr i_Clip, std::string i_From, float i_Fade) {
    AnimatorState& held = State(i_Bool, std::move(i_Clip));
    Transition(std::move(i_From), i_Bool).When(i_Bool).Fade(i_Fade);
    Transition(i_Bool, m_States.front().Name).Unless(i_Bool).Fade(i_Fade);
    return held;
}

// The state takes the trigger's name and can be entered from any state. The way back waits for the
// clip's end and keeps the default fade, as the given one shapes only the way in.
AnimatorState& AnimatorLayer::OneShot(const std::string& i_Trigger, ClipPtr i_Clip, float i_Fade) {
    AnimatorState& shot = State(i_Trigger, std::move(i_Clip));
    FromAny(i_Trigger).On(i_Trigger).Fade(i_Fade);
    Transition(i_Trigger, m_States.front().Name).AtEnd();
    return shot;
}

AnimatorState& AnimatorLayer::state(std::string i_Name, std::vector<AnimatorState::Motion> i_Motions) {
    // A name already in use is redefined in place, so it keeps its position; replacing the first
    // state leaves it the one that Hold and OneShot return to.
    const auto existing = std::ranges::find(m_States, i_Name, &AnimatorState::Name);
    AnimatorState& state = existing != m_States.end() ? *existing : m_States.emplace_back();
    state.Name = std::move(i_Name);
    state.Motions = std::move(i_Motions);
    // Keeps at least one motion in every state, which Gait's clamp relies on.
    if (state.Motions.empty()) state.Motions.emplace_back();
    // Clears what an earlier definition as a blend or gait may have set. The group and the rate
    // settings carry over.
    state.BlendParameter.clear();
    state.IsGait = false;
    state.IsStaggered = false;
    return state;
}

AnimatorLayer& AnimatorGraph::AddLayer(float i_Weight, std::vector<std::string> i_Mask) {
    // The animator applies layers by index, so a new one is posed after those already there.
    AnimatorLayer& layer = m_Layers.emplace_back();
    layer.m_Weight = i_Weight;
    layer.m_Mask = std::move(i_Mask);
    return layer;
}

void AnimatorGraph::SetDefault(std::string i_Parameter, float i_Value) {
    m_Defaults.push_back({std::move(i_Parameter), i_Value});
}

bool AnimatorGraph::Uses(std::string_view i_Parameter) const {
    // A state without a blend or rate parameter has an empty string there, which an empty name
    // would match.
    if (i_Parameter.empty()) return false;
    // A name counts as used when it drives a blend, a rate or a transition's condition; having a
    // default is not enough.
    for (const AnimatorLayer& layer : m_Layers) {
        for (const AnimatorState& state : layer.States())
            if (state.BlendParameter == i_Parameter || state.RateParameter == i_Parameter) return true;
        for (const AnimatorTransition& transition : layer.Transitions())
            for (const AnimatorTransition::Condition& condition : transition.Conditions)
                if (condition.Parameter == i_Parameter) return true;
    }
    return false;
}

} // namespace Engine
