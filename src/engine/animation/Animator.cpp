/*
 * Runs an animator's frame from Step: the layers advance and gather root motion and events into
 * one Frame, the blended pose is written, the object moves, IK bends the result and the events go
 * out last. The setters only store values in the shared Playback, to be picked up by a later step.
 * Layer players are made on demand from the graph, and clearing them is what restarts it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AvatarIK.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/core/SceneObject.h"

#include <map>
#include <optional>

namespace Engine {
namespace {

// A ground speed from here up is taken for a jump to another place and reads as standing still.
constexpr float k_TeleportSpeed = 25; // metres a second

/// A fraction that differs widely between neighbouring ids, and leaves the game's generator alone.
float scatter(int i_Id) {
    // Unsigned multiplication wraps by definition. The last shift leaves 16 bits, so the result
    // runs from 0 to just below 1.
    const std::uint32_t hash = static_cast<std::uint32_t>(i_Id) * 2654435769u;
    return static_cast<float>((hash ^ hash >> 15) * 2246822519u >> 16) / 65536;
}

} // namespace

struct Animator::Playback {
    // Must stay declared before the parameters and channels, which are constructed from it in
    // declaration order.
    AnimatorGraph Graph;
    AnimatorParameters Parameters{Graph};
    BoundChannels Channels{Graph};
    std::vector<LayerPlayer> Layers;
    // Holds just the weights set by code, by layer index; for the others LayerWeight reads the
    // graph.
    std::map<int, float> ChangedWeights;
    std::map<std::string, Action> Handlers;
    BoundChannels::Values Pose;
    AvatarIK IK;
    // Empty when there is no earlier frame to measure from, which gives a speed of 0.
    std::optional<Vec3> LastPosition;
    bool IsBound = false;

    bool HasLayer(int i_Layer) const { return i_Layer >= 0 && i_Layer < std::ssize(Graph.Layers()); }
};

Animator::Animator() : m_Playback(std::make_unique<Playback>()) {}
Animator::~Animator() = default;

AnimatorGraph& Animator::Graph() {
    // Every call restarts the layers, even one that only reads. Fetch the graph again for later
    // changes: a reference kept past a step edits it without this restart.
    m_Playback->Layers.clear();
    Rebind();
    return m_Playback->Graph;
}

void Animator::SetGraph(AnimatorGraph i_Graph) {
    // Assigns into the existing graph object, the one that the parameters and channels were
    // constructed from.
    Graph() = std::move(i_Graph);
}

void Animator::SetClip(const ClipPtr& i_Clip) {
    SetGraph({});
    Graph().Base().State("Clip", i_Clip);
}

void Animator::BindEvent(std::string i_Text, Action i_Handler) {
    m_Playback->Handlers.insert_or_assign(std::move(i_Text), std::move(i_Handler));
}

void Animator::SetBool(std::string_view i_Name, bool i_Value) {
    SetFloat(i_Name, i_Value ? 1.f : 0.f);
}

void Animator::SetInteger(std::string_view i_Name, int i_Value) {
    SetFloat(i_Name, static_cast<float>(i_Value));
}

void Animator::SetFloat(std::string_view i_Name, float i_Value) {
    // All parameters are floats, so whole numbers are exact up to 16777216. NaN and infinity
    // become 0, because GetInteger could not convert them to an int.
    m_Playback->Parameters.SetValue(i_Name, std::isfinite(i_Value) ? i_Value : 0);
}

void Animator::SetTrigger(std::string_view i_Name) {
    m_Playback->Parameters.SetTriggered(i_Name, true);
}

void Animator::ResetTrigger(std::string_view i_Name) {
    m_Playback->Parameters.SetTriggered(i_Name, false);
}

bool Animator::GetBool(std::string_view i_Name) const {
    return GetFloat(i_Name) != 0;
}

int Animator::GetInteger(std::string_view i_Name) const {
    return static_cast<int>(GetFloat(i_Name));
}

float Animator::GetFloat(std::string_view i_Name) const {
    return m_Playback->Parameters.Value(i_Name);
}

bool Animator::IsTriggerSet(std::string_view i_Name) const {
    return m_Playback->Parameters.IsTriggered(i_Name);
}

bool Animator::HasParameter(std::string_view i_Name) const {
    return m_Playback->Graph.Uses(i_Name);
}

void Animator::Play(std::string_view i_State, int i_Layer, float i_Progress) {
    // Play may come before the first step, when there are no players yet to receive it.
    startLayers();
    if (m_Playback->HasLayer(i_Layer)) m_Playback->Layers[i_Layer].Play(i_State, i_Progress);
}

std::string Animator::StateName(int i_Layer) const {
    if (!m_Playback->HasLayer(i_Layer)) return "";
    // Until the players exist, the answer is the first state in the graph.
    if (i_Layer < std::ssize(m_Playback->Layers)) return m_Playback->Layers[i_Layer].StateName();
    const auto& states = m_Playback->Graph.Layers()[i_Layer].States();
    return states.empty() ? "" : states.front().Name;
}

float Animator::StateProgress(int i_Layer) const {
    return i_Layer >= 0 && i_Layer < std::ssize(m_Playback->Layers) ? m_Playback->Layers[i_Layer].Progress() : 0;
}

float Animator::LayerWeight(int i_Layer) const {
    if (!m_Playback->HasLayer(i_Layer)) return 0;
    const auto changed = m_Playback->ChangedWeights.find(i_Layer);
    return changed != m_Playback->ChangedWeights.end() ? changed->second : m_Playback->Graph.Layers()[i_Layer].m_Weight;
}

void Animator::SetLayerWeight(int i_Layer, float i_Weight) {
    if (m_Playback->HasLayer(i_Layer)) m_Playback->ChangedWeights[i_Layer] = Clamp01(i_Weight);
}

void Animator::SetAvatar(Ref<Avatar> i_Avatar) {
    m_Avatar = std::move(i_Avatar);
    Rebind();
}

void Animator::Rebind() {
    m_Playback->IsBound = false;
}

SceneObject* Animator::Bone(eBone i_Bone) const {
    return m_Avatar ? m_Avatar->Bone(i_Bone) : nullptr;
}

void Animator::SetIKPosition(eIKGoal i_Goal, Vec3 i_Position) {
    m_Playback->IK.Limbs[static_cast<int>(i_Goal)].Position = i_Position;
}

void Animator::SetIKPositionWeight(eIKGoal i_Goal, float i_Weight) {
    m_Playback->IK.Limbs[static_cast<int>(i_Goal)].PositionWeight = Clamp01(i_Weight);
}

void Animator::SetIKRotation(eIKGoal i_Goal, Quat i_Rotation) {
    m_Playback->IK.Limbs[static_cast<int>(i_Goal)].Rotation = i_Rotation;
}

void Animator::SetIKRotationWeight(eIKGoal i_Goal, float i_Weight) {
    m_Playback->IK.Limbs[static_cast<int>(i_Goal)].RotationWeight = Clamp01(i_Weight);
}

void Animator::SetIKHintPosition(eIKHint i_Hint, Vec3 i_Position) {
    // Hints share the limb slots with the goals, so both enums must list the limbs in the same
    // order: LeftElbow and LeftHand are both 2.
    m_Playback->IK.Limbs[static_cast<int>(i_Hint)].Hint = i_Position;
}

void Animator::SetIKHintPositionWeight(eIKHint i_Hint, float i_Weight) {
    m_Playback->IK.Limbs[static_cast<int>(i_Hint)].HintWeight = Clamp01(i_Weight);
}

void Animator::SetLookAtPosition(Vec3 i_Position) {
    m_Playback->IK.LookAt = i_Position;
}

void Animator::SetLookAtWeight(float i_Weight) {
    m_Playback->IK.LookAtWeight = Clamp01(i_Weight);
}

void Animator::Step(float i_Seconds) {
    startLayers();
    LayerPlayer::Frame frame;
    frame.Seconds = i_Seconds;
    // A negative speed counts as 0, so clips don't run backwards.
    frame.Speed = std::max(m_Speed, 0.f);
    frame.GroundSpeed = measureGroundSpeed(i_Seconds);
    for (LayerPlayer& layer : m_Playback->Layers) layer.Advance(frame);

    // Root motion is an offset along the object's own axes, so it goes through the object's
    // transform. IK follows the move because its goals are in world space: solved earlier, a
    // planted hand would be carried along.
    pose();
    if (m_ApplyRootMotion && frame.RootMotion != Vec3(0))
        Object().SetPosition(Object().TransformPoint(frame.RootMotion));
    solveIK();
    // Handlers run last and find the finished pose. The list is local to this step, so they may
    // change the graph or play a state while it is walked.
    for (const std::string& text : frame.Events) send(text);
}

void Animator::OnEnable() {
    GetSystem<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Without this, a move made while disabled would read as speed on return.
    m_Playback->LastPosition.reset();
    // Still active in the hierarchy means that just the component was switched off, which keeps
    // the states.
    if (Object().IsActiveInHierarchy()) return;
    m_Playback->Layers.clear();
    m_Playback->Parameters.Reset();
    m_Playback->ChangedWeights.clear();
}

void Animator::startLayers() {
    const auto& layers = m_Playback->Graph.Layers();
    // Adds only the players that are missing, so repeated calls leave running layers alone.
    for (std::size_t i = m_Playback->Layers.size(); i < layers.size(); ++i)
        m_Playback->Layers.emplace_back(layers[i], static_cast<int>(i), m_Playback->Parameters, scatter(InstanceId()));
}

float Animator::measureGroundSpeed(float i_Seconds) {
    const Vec3 position = Object().Position();
    // The first measurement compares the position with itself and so finds no movement.
    const Vec3 moved = position - std::exchange(m_Playback->LastPosition, position).value_or(position);
    // Speed is relative to body size: at half scale, 1 m in 1 s counts as 2 metres a second. A
    // step of 0 seconds returns before the division.
    const float scaledSeconds = i_Seconds * Object().WorldScale().y;
    if (scaledSeconds <= 0) return 0;
    const float speed = Length(WithY(moved, 0)) / scaledSeconds;
    return speed < k_TeleportSpeed ? speed : 0;
}

// The pose starts from the rest values, so a channel that no layer touches returns to rest. Layers
// then apply in index order, each over the result of those before, and the objects are written
// once at the end.
void Animator::pose() {
    Playback& playback = *m_Playback;
    if (!std::exchange(playback.IsBound, true)) playback.Channels.Rebind(Object(), m_Avatar);
    for (const LayerPlayer& layer : playback.Layers) layer.BindClips(playback.Channels);
    playback.Channels.TakeRest(playback.Pose);
    for (int i = 0; i < std::ssize(playback.Layers); ++i)
        playback.Layers[i].Apply(playback.Channels, LayerWeight(i), playback.Pose);
    playback.Channels.Write(playback.Pose);
}

void Animator::solveIK() {
    // The layer count is tested anew each time round, as a listener may change the graph.
    for (int i = 0; m_Playback->HasLayer(i); ++i) OnIK.Raise(i);
    // Taking the goals out resets them, so they must be set again for every frame, avatar or not.
    const AvatarIK goals = std::exchange(m_Playback->IK, {});
    if (m_Avatar) goals.Apply(*m_Avatar);
}

void Animator::send(const std::string& i_Text) {
    // The handler is called through a copy, so it can bind its own text anew without destroying
    // the function that is running.
    const auto bound = m_Playback->Handlers.find(i_Text);
    if (bound == m_Playback->Handlers.end())
        OnEvent.Raise(i_Text);
    else
        Guarded("clip event", Action(bound->second));
}

} // namespace Engine
