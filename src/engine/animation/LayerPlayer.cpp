/*
 * Runs one layer's state machine and draws its pose over the layers below. The playing states form
 * a stack: the last is the current one, and those before it are fading out beneath it. Advance
 * takes an open transition, moves the phases on and collects events and root motion from the
 * current state; since it may enter new states, BindClips must follow before Apply samples the
 * stack. Phases run from 0 to 1, not in seconds, so blended clips of different lengths stay in
 * step.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/AnimatorParameters.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Engine {
namespace {

constexpr int k_MaxStatesInAFrame = 8;
constexpr float k_Standstill = 0.05f; // metres a second
constexpr float k_PaceLag = 0.06f; // seconds; evens out movement that comes in physics steps

/// The two neighbouring clips of a state that show at a blend value.
struct MotionPair {
    const AnimationClip& Lower;
    const AnimationClip& Upper;
    float Factor;
};

// For thresholds 0, 2 and 5, a blend of 3 gives the clips at 2 and 5 with a factor of 1/3. Below
// the first threshold or from the last one on, a single clip fills both places. The state needs at
// least one motion, each with a clip.
MotionPair motionsAt(const AnimatorState& i_State, float i_Blend) {
    const auto& motions = i_State.Motions;
    const auto upper = std::ranges::upper_bound(motions, i_Blend, {}, &AnimatorState::Motion::Threshold);
    if (upper == motions.begin()) return {*upper->Clip, *upper->Clip, 0};
    const auto lower = upper - 1;
    if (upper == motions.end()) return {*lower->Clip, *lower->Clip, 0};
    return {*lower->Clip, *upper->Clip, InverseLerp(lower->Threshold, upper->Threshold, i_Blend)};
}

const AnimationClip& leadingClip(const AnimatorState& i_State) {
    return *i_State.Motions.front().Clip;
}

// A transition that names the state itself may lead back to it; one from a group or from any state
// does so just for a trigger, since a bool that stays true would restart the state every frame.
bool leaves(const AnimatorTransition& i_Transition, const AnimatorState& i_State) {
    if (i_Transition.From == i_State.Name) return true;
    if (!i_Transition.From.empty() && i_Transition.From != i_State.Group) return false;
    return i_Transition.To != i_State.Name || std::ranges::any_of(i_Transition.Conditions, [](const auto& i_Condition) {
               return i_Condition.Test == AnimatorTransition::eTest::Triggered;
           });
}

} // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& i_Layer, int i_Index, AnimatorParameters& i_Parameters, float i_Stagger)
    : m_Layer(&i_Layer), m_Index(i_Index), m_Parameters(&i_Parameters), m_Stagger(i_Stagger) {
    if (!i_Layer.States().empty()) enter(i_Layer.States().front(), 0);
}

void LayerPlayer::Play(std::string_view i_State, float i_Progress) {
    const AnimatorState* state = findState(i_State);
    if (!state) return;
    enter(*state, 0);
    const AnimationClip& clip = leadingClip(*state);
    Playing& current = m_Playing.back();
    current.Phase = clip.IsLooping() ? glm::fract(i_Progress) : std::clamp(i_Progress, 0.f, 1.f);
    // The count serves as an index, which relies on events sorted by time. One exactly at the
    // start point still fires.
    current.NextEvent = std::ranges::count_if(
        clip.Events(), [&](const auto& i_Event) { return i_Event.Time < current.Phase * clip.Length(); });
}

void LayerPlayer::Advance(Frame& i_Frame) {
    if (m_Playing.empty()) return;
    takeTransition(false);
    const float seconds = i_Frame.Seconds * i_Frame.Speed;
    for (std::size_t i = 0; i + 1 < m_Playing.size(); ++i) {
        Playing& fading = m_Playing[i];
        const float phase = fading.Phase + seconds * passesPerSecond(fading, i_Frame);
        fading.Phase = leadingClip(*fading.State).IsLooping() ? glm::fract(phase) : std::min(phase, 1.f);
        fading.Age += seconds;
    }
    playCurrent(i_Frame, seconds);

    for (std::size_t i = m_Playing.size() - 1; i > 0; --i)
        if (m_Playing[i].Weight() >= 1) {
            m_Playing.erase(m_Playing.begin(), m_Playing.begin() + i);
            break;
        }
    // Set last, so transitions taken during the first call cut instead of fading.
    m_WasShown = true;
}

void LayerPlayer::BindClips(BoundChannels& i_Channels) const {
    for (const Playing& playing : m_Playing)
        for (const AnimatorState::Motion& motion : playing.State->Motions) i_Channels.Bind(*motion.Clip);
}

void LayerPlayer::Apply(const BoundChannels& i_Channels, float i_Weight, BoundChannels::Values& i_Pose) {
    if (m_Playing.empty() || i_Weight <= 0) return;
    for (const Playing& playing : m_Playing) {
        const MotionPair motions = motionsAt(*playing.State, playing.Blend);
        m_StatePose = i_Pose;
        i_Channels.Sample(motions.Lower, playing.Phase * motions.Lower.Length(), m_StatePose);
        if (motions.Factor > 0) {
            // Copied from the pose below and not from m_StatePose, so a channel that just one of
            // the two clips keys blends with the layers below.
            m_MotionPose = i_Pose;
            i_Channels.Sample(motions.Upper, playing.Phase * motions.Upper.Length(), m_MotionPose);
            i_Channels.Mix(m_StatePose, m_MotionPose, motions.Factor, m_Index);
        }
        if (&playing == &m_Playing.front())
            m_LayerPose.swap(m_StatePose);
        else
            i_Channels.Mix(m_LayerPose, m_StatePose, playing.Weight(), m_Index);
    }
    i_Channels.Mix(i_Pose, m_LayerPose, i_Weight, m_Index);
}

std::string LayerPlayer::StateName() const {
    return m_Playing.empty() ? "" : m_Playing.back().State->Name;
}

float LayerPlayer::Progress() const {
    return m_Playing.empty() ? 0 : static_cast<float>(m_Playing.back().Passes) + m_Playing.back().Phase;
}

const AnimatorState* LayerPlayer::findState(std::string_view i_Name) const {
    const auto found = std::ranges::find(m_Layer->States(), i_Name, &AnimatorState::Name);
    return found != m_Layer->States().end() ? &*found : nullptr;
}

void LayerPlayer::enter(const AnimatorState& i_State, float i_FadeTime) {
    // Nothing fades from a pose that was never on screen.
    if (i_FadeTime <= 0 || !m_WasShown) m_Playing.clear();
    m_Playing.push_back({.State = &i_State,
                         .Phase = i_State.IsStaggered ? m_Stagger : 0,
                         .FadeTime = m_Playing.empty() ? 0 : i_FadeTime});
    m_Exits.clear();
    // Last added first, so the first match in openTransition is the one that wins. Exits without a
    // target state are left out, which lets takeTransition dereference findState unchecked.
    for (const AnimatorTransition& transition : m_Layer->Transitions() | std::views::reverse)
        if (leaves(transition, i_State) && findState(transition.To)) m_Exits.push_back(&transition);
}

const AnimatorTransition* LayerPlayer::openTransition(bool i_IsAtEnd) const {
    for (const AnimatorTransition* exit : m_Exits)
        if (exit->WaitsForEnd == i_IsAtEnd && m_Parameters->Allow(*exit)) return exit;
    return nullptr;
}

bool LayerPlayer::takeTransition(bool i_IsAtEnd) {
    const AnimatorTransition* transition = openTransition(i_IsAtEnd);
    if (!transition) return false;
    // Spent before the onward search, so one trigger cannot open two transitions in a row.
    m_Parameters->UseUpTriggers(*transition);
    enter(*findState(transition->To), transition->FadeTime);

    // The first state is the hub of most graphs: a way that only passes through it does not show it.
    if (m_Playing.back().State != &m_Layer->States().front()) return true;
    // In the graph's example, a Rattle that ends while Open is true fades straight to Open without
    // showing Closed. If the first state was cut to, the stack is empty after pop_back and the
    // onward state cuts in too.
    if (const AnimatorTransition* onward = openTransition(false)) {
        m_Parameters->UseUpTriggers(*onward);
        m_Playing.pop_back();
        enter(*findState(onward->To), onward->FadeTime);
    }
    return true;
}

float LayerPlayer::passesPerSecond(Playing& i_Playing, const Frame& i_Frame) const {
    const AnimatorState& state = *i_Playing.State;
    if (state.IsGait && i_Frame.Speed > 0) {
        const float pace = i_Frame.GroundSpeed > k_Standstill
                               ? i_Frame.GroundSpeed
                               : state.Motions[state.InPlaceMotion].Threshold * i_Frame.Speed;
        // A negative blend has no history and takes the pace at once. Otherwise the gap shrinks
        // with time: from 1 towards 2, 0.06 seconds reach about 1.63.
        i_Playing.Blend =
            i_Playing.Blend < 0 ? pace : Lerp(pace, i_Playing.Blend, std::exp(-i_Frame.Seconds / k_PaceLag));
        const MotionPair motions = motionsAt(state, i_Playing.Blend);
        const float stride = Lerp(motions.Lower.Stride(), motions.Upper.Stride(), motions.Factor);
        // The caller multiplies by seconds that include Speed, so dividing by it ties steps to the
        // ground covered: 3 metres a second with a stride of 1.5 make two passes a second at any
        // Speed.
        if (stride > 0) return i_Playing.Blend / stride / i_Frame.Speed;
    }
    if (!state.BlendParameter.empty()) i_Playing.Blend = m_Parameters->Value(state.BlendParameter);
    const MotionPair motions = motionsAt(state, i_Playing.Blend);
    const float rate = state.Rate * (state.RateParameter.empty() ? 1 : m_Parameters->Value(state.RateParameter));
    // Clips of 1 and 2 seconds at a factor of 0.5 both take 1.5 seconds a pass; a negative rate
    // counts as 0.
    return std::max(rate, 0.f) / Lerp(motions.Lower.Length(), motions.Upper.Length(), motions.Factor);
}

void LayerPlayer::playCurrent(Frame& i_Frame, float i_Seconds) {
    float seconds = i_Seconds;
    for (int states = 0; states < k_MaxStatesInAFrame; ++states) {
        const float rate = passesPerSecond(m_Playing.back(), i_Frame);
        m_Playing.back().Age += seconds;
        while (true) {
            Playing& current = m_Playing.back();
            const float phase = current.Phase + seconds * rate;
            playUpTo(std::min(phase, 1.f), i_Frame);
            if (phase < 1) return;
            // From phase 0.9 at 2 passes a second, 0.1 seconds lead to 1.1, so 0.05 seconds are
            // left for what follows.
            if (rate > 0) seconds = (phase - 1) / rate;
            // Once this succeeds the stack has changed and `current` may dangle, so the outer loop
            // fetches the new state and its rate.
            if (takeTransition(true)) break;
            // A clip that plays once stays at its end, where its at-end exits are tried again each
            // frame.
            if (!leadingClip(*current.State).IsLooping()) return;
            ++current.Passes;
            current.Phase = 0;
            current.NextEvent = 0;
        }
    }
}

void LayerPlayer::playUpTo(float i_Phase, Frame& i_Frame) {
    Playing& current = m_Playing.back();
    const AnimationClip& clip = leadingClip(*current.State);
    const float time = i_Phase * clip.Length();
    // Events at the very end of the clip fire too, before an at-end transition is looked for.
    for (; current.NextEvent < clip.Events().size() && clip.Events()[current.NextEvent].Time <= time;
         ++current.NextEvent)
        i_Frame.Events.push_back(clip.Events()[current.NextEvent].Text);
    // Measured from the old phase, hence before it is overwritten. A loop's wrap arrives as two
    // calls, which add the rest of one pass and the start of the next instead of a jump back.
    if (m_Index == 0) i_Frame.RootMotion += clip.RootOffset(time) - clip.RootOffset(current.Phase * clip.Length());
    current.Phase = i_Phase;
}

} // namespace Engine
