#pragma once

#include "engine/animation/Avatar.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AnimatorGraph;
class ClipPtr;

enum class eIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class eIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

/// Plays a graph of clips on its object and those below. Every channel that some clip of the graph keys is written each
/// frame; while no playing clip keys it, it has the value it had when first bound. Deactivating the object resets
/// states, parameters and layer weights; disabling the component only pauses it.
class Animator final : public Component {
public:
    /// The text of each clip event that has no handler bound, raised once the frame's pose is written.
    Event<const std::string&> OnEvent;
    /// Raised once per layer, with its index, after posing: the moment to set IK goals. They last for that frame.
    Event<int> OnIK;

    /// Starts with an empty graph, which poses nothing.
    Animator();
    /// Leaves the pose as it last wrote it.
    ~Animator() override;

    /// The graph, for adding to. It starts afresh at the next frame; parameters keep their values.
    AnimatorGraph& Graph();
    /// Replaces the graph, as Graph does; parameters keep their values.
    void SetGraph(AnimatorGraph i_Graph);
    /// Sets a graph of one state, which plays the clip whenever the object becomes active.
    void SetClip(const ClipPtr& i_Clip);
    /// Sends the clip events with this text to a handler instead of `OnEvent`.
    void BindEvent(std::string i_Text, Action i_Handler);

    /// A name that the graph does not use has no effect.
    void SetBool(std::string_view i_Name, bool i_Value);
    /// The same for a whole number, kept as a number.
    void SetInteger(std::string_view i_Name, int i_Value);
    /// The same for a number.
    void SetFloat(std::string_view i_Name, float i_Value);
    /// Latches until a transition uses it up. A trigger and a bool of the same name are separate.
    void SetTrigger(std::string_view i_Name);
    /// Drops a latched trigger unused.
    void ResetTrigger(std::string_view i_Name);
    /// A parameter's value: the one last set, else the graph's default for it, else 0.
    bool GetBool(std::string_view i_Name) const;
    int GetInteger(std::string_view i_Name) const;
    float GetFloat(std::string_view i_Name) const;
    /// Whether the trigger is latched and not yet used up.
    bool IsTriggerSet(std::string_view i_Name) const;
    /// Whether the graph uses the name.
    bool HasParameter(std::string_view i_Name) const;

    /// Jumps to a state without a fade, `i_Progress` passes into its clip. An unknown state is ignored.
    void Play(std::string_view i_State, int i_Layer = 0, float i_Progress = 0);
    /// The state that a layer is in or is fading to; empty for a missing layer.
    std::string StateName(int i_Layer = 0) const;
    /// How many passes of its clip that state has played.
    float StateProgress(int i_Layer = 0) const;

    /// 0 for a missing layer, whose weight cannot be set either.
    float LayerWeight(int i_Layer) const;
    /// Clamped to 0..1; takes effect at the next pose.
    void SetLayerWeight(int i_Layer, float i_Weight);
    /// Multiplies time; 0 holds the pose.
    float Speed() const { return m_Speed; }
    /// Sets the multiplier of time.
    void SetSpeed(float i_Speed) { m_Speed = i_Speed; }
    /// Whether the base layer's clips move the object by their root motion.
    bool ApplyRootMotion() const { return m_ApplyRootMotion; }
    /// Lets the base layer's clips move the object, or keeps it in place.
    void SetApplyRootMotion(bool i_Apply) { m_ApplyRootMotion = i_Apply; }

    /// Names the person to pose: tracks look for their targets in this model first. Rebinds.
    void SetAvatar(Ref<Avatar> i_Avatar);
    /// Looks the tracks' targets up again before the next pose. States and parameters carry on.
    void Rebind();
    /// Null without an avatar.
    SceneObject* Bone(eBone i_Bone) const;

    /// Goals are in world space; weights run from 0 (as animated) to 1.
    void SetIKPosition(eIKGoal i_Goal, Vec3 i_Position);
    /// Clamped to 0..1, as every weight below is.
    void SetIKPositionWeight(eIKGoal i_Goal, float i_Weight);
    void SetIKRotation(eIKGoal i_Goal, Quat i_Rotation);
    void SetIKRotationWeight(eIKGoal i_Goal, float i_Weight);
    /// The point that a knee or elbow bends towards.
    void SetIKHintPosition(eIKHint i_Hint, Vec3 i_Position);
    void SetIKHintPositionWeight(eIKHint i_Hint, float i_Weight);
    /// The point that the head, helped a little by the spine, turns to.
    void SetLookAtPosition(Vec3 i_Position);
    void SetLookAtWeight(float i_Weight);

    /// Advances, poses and sends events. The engine calls it once a frame; 0 seconds poses on the spot.
    void Step(float i_Seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback;

    void startLayers();
    float measureGroundSpeed(float i_Seconds);
    void pose();
    void solveIK();
    void send(const std::string& i_Text);

    std::unique_ptr<Playback> m_Playback;
    Ref<Avatar> m_Avatar;
    float m_Speed = 1;
    bool m_ApplyRootMotion = false;
};

} // namespace Engine
