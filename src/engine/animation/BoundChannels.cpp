/*
 * Gathers the object properties that an animator's clips key into one flat list of channels, so
 * that poses are plain arrays to sample, mix and write by index. Rebind comes first, then Bind for
 * each clip, then TakeRest, which gives the pose its size; Sample and Mix work on such poses, and
 * Write puts the result on the objects. Sample throws for a clip not bound since the last Rebind,
 * and a pose taken before a Bind is too short for the channels it added.
 */
#include "engine/animation/BoundChannels.h"

#include "engine/animation/Avatar.h"
#include "engine/animation/ChannelValue.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

using eChannel = AnimationClip::eChannel;

Vec4 currentValue(const SceneObject& i_Object, const AnimationClip::Track& i_Track) {
    switch (i_Track.Channel) {
    case eChannel::Position: return {i_Object.LocalPosition(), 0};
    case eChannel::Rotation: return PackRotation(i_Object.LocalRotation());
    case eChannel::Scale: return {i_Object.LocalScale(), 0};
    case eChannel::Active: return Vec4(i_Object.IsActiveSelf() ? 1.f : 0.f);
    case eChannel::Custom: break;
    }
    // A custom property is not read from the object, so the track brings its own rest value.
    return i_Track.Rest;
}

bool isInside(const SceneObject& i_Object, const std::vector<std::string>& i_Mask, const SceneObject* i_Root) {
    // The walk stops below the root, so the root itself is moved only by layers with an empty
    // mask.
    for (const SceneObject* object = &i_Object; object && object != i_Root; object = object->Parent())
        if (std::ranges::find(i_Mask, object->Name()) != i_Mask.end()) return true;
    return i_Mask.empty();
}

} // namespace

void BoundChannels::Rebind(SceneObject& i_Root, const Avatar* i_Avatar) {
    m_Root = i_Root;
    m_Model = i_Avatar ? &i_Avatar->Object() : nullptr;
    // These lists hold indices into m_Channels, which the erase below shifts.
    m_ChannelsOfTracks.clear();
    std::erase_if(m_Channels, [](const Channel& i_Channel) { return !i_Channel.Target; });
    // Objects may have been renamed or given another parent, which changes the masks they fall
    // under.
    for (Channel& channel : m_Channels) channel.Layers = layersThatMove(*channel.Target);
    if (!i_Avatar) return;

    // Bones are written even where no clip keys them, or IK and ragdolls would build on their own last result.
    AnimationClip::Track track;
    for (int bone = 0; bone < k_BoneCount; ++bone)
        for (const eChannel kind : {eChannel::Position, eChannel::Rotation}) {
            track.Channel = kind;
            if (SceneObject* object = i_Avatar->Bone(static_cast<eBone>(bone))) channelOf(*object, track);
        }
}

void BoundChannels::Bind(const AnimationClip& i_Clip) {
    const auto [entry, isNew] = m_ChannelsOfTracks.try_emplace(&i_Clip);
    if (!isNew) return;
    for (const AnimationClip::Track& track : i_Clip.Tracks()) {
        SceneObject* target = track.Keys.empty() ? nullptr : findTarget(track.Target);
        // Unbound tracks keep their place, so that entry i still belongs to track i in Sample.
        entry->second.push_back(target ? channelOf(*target, track) : k_Unbound);
    }
}

void BoundChannels::TakeRest(Values& i_Pose) const {
    i_Pose.clear();
    for (const Channel& channel : m_Channels) i_Pose.push_back(channel.Rest);
}

void BoundChannels::Sample(const AnimationClip& i_Clip, float i_Time, Values& i_Pose) const {
    const std::vector<int>& channels = m_ChannelsOfTracks.at(&i_Clip);
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i] != k_Unbound) i_Pose[channels[i]] = i_Clip.Tracks()[i].Sample(i_Time);
}

// Active mixes as a number too: from 0 to 1 at a factor of 0.6 it becomes 0.6, which Write takes
// as active.
void BoundChannels::Mix(Values& i_Pose, const Values& i_Towards, float i_Factor, int i_Layer) const {
    for (std::size_t i = 0; i < m_Channels.size(); ++i) {
        if (!(m_Channels[i].Layers >> i_Layer & 1)) continue;
        if (i_Factor >= 1)
            i_Pose[i] = i_Towards[i];
        else if (m_Channels[i].Kind == eChannel::Rotation)
            i_Pose[i] = MixRotations(i_Pose[i], i_Towards[i], i_Factor);
        else
            i_Pose[i] += (i_Towards[i] - i_Pose[i]) * i_Factor;
    }
}

void BoundChannels::Write(const Values& i_Pose) const {
    // Channels bound after the pose was taken have no value in it yet and are left alone.
    for (std::size_t i = 0; i < std::min(m_Channels.size(), i_Pose.size()); ++i) {
        SceneObject* target = m_Channels[i].Target;
        if (!target) continue;
        const Vec4 value = i_Pose[i];
        switch (m_Channels[i].Kind) {
        case eChannel::Position: target->SetLocalPosition(Vec3(value)); break;
        case eChannel::Rotation: target->SetLocalRotation(UnpackRotation(value)); break;
        case eChannel::Scale: target->SetLocalScale(Vec3(value)); break;
        case eChannel::Active: target->SetActive(value.x > 0.5f); break;
        case eChannel::Custom: m_Channels[i].Write(*target, value); break;
        }
    }
}

SceneObject* BoundChannels::findTarget(const std::string& i_Name) const {
    if (i_Name.empty()) return m_Root;
    // The avatar's model is searched first, so a bone's name finds the bone and not a namesake
    // elsewhere below the root.
    if (m_Model)
        if (SceneObject* found = m_Model->FindDescendant(i_Name)) return found;
    return m_Root->FindDescendant(i_Name);
}

int BoundChannels::channelOf(SceneObject& i_Target, const AnimationClip::Track& i_Track) {
    for (std::size_t i = 0; i < m_Channels.size(); ++i) {
        const Channel& channel = m_Channels[i];
        const SceneObject* target = channel.Target;
        if (target == &i_Target && channel.Kind == i_Track.Channel && channel.Property == i_Track.Property)
            return static_cast<int>(i);
    }
    // The rest value is read once, before this animator first writes the property, so an animated
    // value is not mistaken for it.
    m_Channels.push_back({i_Target, i_Track.Channel, i_Track.Property, i_Track.Write, currentValue(i_Target, i_Track),
                          layersThatMove(i_Target)});
    return static_cast<int>(m_Channels.size()) - 1;
}

// One bit a layer leaves room for 32 layers.
std::uint32_t BoundChannels::layersThatMove(const SceneObject& i_Target) const {
    std::uint32_t layers = 0;
    for (std::size_t i = 0; i < m_Graph.Layers().size(); ++i)
        if (isInside(i_Target, m_Graph.Layers()[i].m_Mask, m_Root)) layers |= 1u << i;
    return layers;
}

} // namespace Engine
