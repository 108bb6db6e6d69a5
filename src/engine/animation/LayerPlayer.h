#pragma once

#include "engine/animation/BoundChannels.h"

namespace Engine {

class AnimatorParameters;

/// Runs the state machine of one layer: the state it is in, and the earlier ones that still fade out beneath it.
class LayerPlayer final {
public:
    /// What one frame gives the layers, and what they hand back.
    struct Frame {
        float Seconds = 0; ///< before the animator's speed
        float Speed = 1;
        float GroundSpeed = 0; ///< in the model's metres a second
        std::vector<std::string> Events;
        Vec3 RootMotion{0};
    };

    /// `i_Stagger` is the phase at which staggered states start.
    LayerPlayer(const AnimatorLayer& i_Layer, int i_Index, AnimatorParameters& i_Parameters, float i_Stagger);

    /// Jumps to the state without a fade, that many passes into it; an unknown state is ignored.
    void Play(std::string_view i_State, float i_Progress);
    /// Plays on by the frame's time, takes the transitions that open, and adds its events to the frame.
    void Advance(Frame& i_Frame);
    /// Binds the clips of the states that it is playing or fading from.
    void BindClips(BoundChannels& i_Channels) const;
    /// Lays the layer over the pose of those below.
    void Apply(const BoundChannels& i_Channels, float i_Weight, BoundChannels::Values& i_Pose);

    /// The state it is in or fading to; empty before the first.
    std::string StateName() const;
    /// Passes played of that state's clip, and the share of the present one.
    float Progress() const;

private:
    struct Playing {
        const AnimatorState* State = nullptr;
        int Passes = 0;
        float Phase = 0; ///< 0 to 1 through the present pass
        std::size_t NextEvent = 0;
        float Blend = -1; ///< where it stands among the state's thresholds; a gait starts below 0, undecided
        float FadeTime = 0;
        float Age = 0;

        float Weight() const { return Age < FadeTime ? glm::smoothstep(0.f, FadeTime, Age) : 1; }
    };

    const AnimatorState* findState(std::string_view i_Name) const;
    void enter(const AnimatorState& i_State, float i_FadeTime);
    const AnimatorTransition* openTransition(bool i_IsAtEnd) const;
    bool takeTransition(bool i_IsAtEnd);
    float passesPerSecond(Playing& i_Playing, const Frame& i_Frame) const;
    void playCurrent(Frame& i_Frame, float i_Seconds);
    void playUpTo(float i_Phase, Frame& i_Frame);

    const AnimatorLayer* m_Layer;
    int m_Index;
    AnimatorParameters* m_Parameters;
    float m_Stagger;
    std::vector<Playing> m_Playing; ///< the last is the current state
    std::vector<const AnimatorTransition*> m_Exits; ///< of the current state, strongest first
    bool m_WasShown = false;
    BoundChannels::Values m_LayerPose, m_StatePose, m_MotionPose;
};

} // namespace Engine
