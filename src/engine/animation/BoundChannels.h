#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <map>

namespace Engine {

class Avatar;

/// The properties of scene objects that one animator writes, and which of them each track of a clip feeds.
class BoundChannels final {
public:
    /// A value for each channel.
    using Values = std::vector<Vec4>;

    /// Channels of an animator with that graph, whose layer masks it reads.
    explicit BoundChannels(const AnimatorGraph& i_Graph) : m_Graph(i_Graph) {}

    /// Forgets the clips and takes up the avatar's bones. Channels whose objects live on keep their rest values.
    void Rebind(SceneObject& i_Root, const Avatar* i_Avatar);
    /// Adds the channels that a clip keys; due before the rest pose that it is sampled into is taken.
    void Bind(const AnimationClip& i_Clip);

    /// Fills the pose with each channel's rest value.
    void TakeRest(Values& i_Pose) const;
    /// Overwrites the channels that the clip keys.
    void Sample(const AnimationClip& i_Clip, float i_Time, Values& i_Pose) const;
    /// Moves the channels inside a layer's mask towards another pose.
    void Mix(Values& i_Pose, const Values& i_Towards, float i_Factor, int i_Layer) const;
    /// Writes the pose to the objects that still live.
    void Write(const Values& i_Pose) const;

private:
    struct Channel {
        Ref<SceneObject> Target;
        AnimationClip::eChannel Kind;
        std::string Property;
        std::function<void(SceneObject&, Vec4)> Write;
        Vec4 Rest;
        std::uint32_t Layers = 0; ///< bit n set: inside the mask of layer n
    };
    static constexpr int k_Unbound = -1;

    SceneObject* findTarget(const std::string& i_Name) const;
    int channelOf(SceneObject& i_Target, const AnimationClip::Track& i_Track);
    std::uint32_t layersThatMove(const SceneObject& i_Target) const;

    const AnimatorGraph& m_Graph;
    Ref<SceneObject> m_Root;
    Ref<SceneObject> m_Model;
    std::vector<Channel> m_Channels;
    std::map<const AnimationClip*, std::vector<int>> m_ChannelsOfTracks;
};

} // namespace Engine
