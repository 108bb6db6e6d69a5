/*
 * Packs every kind of keyed value into four floats, so that one track type and one sampler serve
 * positions, rotations, switches, numbers and colours. The builder methods convert typed keys,
 * append a track and return the clip for chaining. Sampling then searches a track's keys by time
 * and mixes the two neighbours. Nothing here sorts keys, so callers must hand them over in time
 * order. A finished clip moves into a ClipPtr, behind which it is shared and const.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/ChannelValue.h"

#include <algorithm>

namespace Engine {
namespace {

// Keeps a clip's length above zero, since AnimatorLayer::Gait divides by it: a clip made with 0
// seconds gets 0.001.
constexpr float k_ShortestClip = 0.001f; // seconds

Vec4 pack(float i_Value) {
    return {i_Value, 0, 0, 0};
}
Vec4 pack(bool i_Value) {
    return pack(i_Value ? 1.f : 0.f);
}
Vec4 pack(Vec3 i_Value) {
    return {i_Value, 0};
}
Vec4 pack(Quat i_Value) {
    return PackRotation(i_Value);
}
Vec4 pack(Color i_Value) {
    return {i_Value.r, i_Value.g, i_Value.b, i_Value.a};
}

template <class T>
ClipKeys<Vec4> pack(const ClipKeys<T>& i_Keys) {
    ClipKeys<Vec4> packed;
    packed.reserve(i_Keys.size());
    for (const ClipKey<T>& key : i_Keys) packed.push_back({key.Time, pack(key.Value), key.Ease});
    return packed;
}

// The search finds the first key strictly later than the time, so a key counts as reached at its
// exact moment. Of two keys at the same time the second wins from there on, which makes a jump.
// The division below can't be by zero, as the next key is later than the time and the last one is
// not.
Vec4 interpolate(const AnimationClip::Track& i_Track, float i_Time) {
    using eChannel = AnimationClip::eChannel;
    const ClipKeys<Vec4>& keys = i_Track.Keys;
    if (keys.empty()) return Vec4(0);
    const auto next = std::ranges::upper_bound(keys, i_Time, {}, &ClipKey<Vec4>::Time);
    if (next == keys.begin()) return next->Value;
    const ClipKey<Vec4>& last = *(next - 1);
    // A switch has no values in between: with true at 0 s and false at 1 s it is still true at 0.9
    // s.
    if (next == keys.end() || i_Track.Channel == eChannel::Active) return last.Value;

    // With keys at 1 s and 3 s, a time of 1.5 s gives 0.25 before easing. The eased factor is not
    // clamped, so an ease that overshoots carries the value past the key.
    const float factor = ApplyEase(next->Ease, (i_Time - last.Time) / (next->Time - last.Time));
    if (i_Track.Channel == eChannel::Rotation && !i_Track.IsEuler) return MixRotations(last.Value, next->Value, factor);
    return last.Value + (next->Value - last.Value) * factor;
}

} // namespace

Vec4 AnimationClip::Track::Sample(float i_Time) const {
    const Vec4 value = interpolate(*this, i_Time);
    // Euler keys become a quaternion only after interpolation. Converted beforehand, 0 and 720
    // degrees would be the same rotation and the spin would be lost.
    return IsEuler ? PackRotation(Euler(Vec3(value))) : value;
}

AnimationClip::AnimationClip(float i_Length, eClipWrap i_Wrap)
    : m_Length(std::max(i_Length, k_ShortestClip)), m_Wrap(i_Wrap) {}

AnimationClip& AnimationClip::Position(std::string i_Target, const ClipKeys<Vec3>& i_Keys) {
    addTrack(std::move(i_Target), eChannel::Position, pack(i_Keys));
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string i_Target, const ClipKeys<Vec3>& i_Keys) {
    addTrack(std::move(i_Target), eChannel::Rotation, pack(i_Keys)).IsEuler = true;
    return *this;
}

AnimationClip& AnimationClip::Orientation(std::string i_Target, const ClipKeys<Quat>& i_Keys) {
    addTrack(std::move(i_Target), eChannel::Rotation, pack(i_Keys));
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string i_Target, const ClipKeys<Vec3>& i_Keys) {
    addTrack(std::move(i_Target), eChannel::Scale, pack(i_Keys));
    return *this;
}

AnimationClip& AnimationClip::Active(std::string i_Target, const ClipKeys<bool>& i_Keys) {
    addTrack(std::move(i_Target), eChannel::Active, pack(i_Keys));
    return *this;
}

AnimationClip& AnimationClip::Float(std::string i_Target, std::string i_Property, float i_Rest, FloatWriter i_Write,
                                    const ClipKeys<float>& i_Keys) {
    // The reference points into the track list, so it is used only before another track is added.
    Track& track = addTrack(std::move(i_Target), eChannel::Custom, pack(i_Keys));
    track.Property = std::move(i_Property);
    track.Rest = pack(i_Rest);
    track.Write = [write = std::move(i_Write)](SceneObject& i_Object, Vec4 i_Value) { write(i_Object, i_Value.x); };
    return *this;
}

AnimationClip& AnimationClip::Tint(std::string i_Target, std::string i_Property, Color i_Rest, ColorWriter i_Write,
                                   const ClipKeys<Color>& i_Keys) {
    Track& track = addTrack(std::move(i_Target), eChannel::Custom, pack(i_Keys));
    track.Property = std::move(i_Property);
    track.Rest = pack(i_Rest);
    track.Write = [write = std::move(i_Write)](SceneObject& i_Object, Vec4 i_Value) {
        write(i_Object, Color{i_Value.x, i_Value.y, i_Value.z, i_Value.w});
    };
    return *this;
}

AnimationClip& AnimationClip::RootMotion(const ClipKeys<Vec3>& i_Keys) {
    // Root motion stays out of the track list, so whoever walks Tracks() doesn't meet it.
    m_RootMotion.Keys = pack(i_Keys);
    return *this;
}

AnimationClip& AnimationClip::Event(float i_Time, std::string i_Text) {
    const float time = std::clamp(i_Time, 0.f, m_Length);
    // Inserting after equal times keeps simultaneous events in the order they were added. In a
    // clip of 0.6 s, an event asked for at 1 s lands at 0.6.
    m_Events.insert(std::ranges::upper_bound(m_Events, time, {}, &TimedEvent::Time), {time, std::move(i_Text)});
    return *this;
}

AnimationClip& AnimationClip::SetStride(float i_Metres) {
    m_Stride = i_Metres;
    return *this;
}

Vec3 AnimationClip::RootOffset(float i_Time) const {
    return Vec3(m_RootMotion.Sample(i_Time));
}

AnimationClip::Track& AnimationClip::addTrack(std::string i_Target, eChannel i_Channel, ClipKeys<Vec4> i_Keys) {
    Track& track = m_Tracks.emplace_back();
    track.Target = std::move(i_Target);
    track.Channel = i_Channel;
    track.Keys = std::move(i_Keys);
    return track;
}

ClipPtr::ClipPtr() {
    // All default pointers share this one empty clip, made on first use, so the pointer needs no
    // null check.
    static const auto s_Empty = std::make_shared<const AnimationClip>(0.f);
    m_Clip = s_Empty;
}

ClipPtr::ClipPtr(AnimationClip i_Clip) : m_Clip(std::make_shared<const AnimationClip>(std::move(i_Clip))) {}

} // namespace Engine
