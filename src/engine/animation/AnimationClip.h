#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

enum class eClipWrap { Once, Loop };

/// A value at a moment of a clip. The ease shapes the way from the key before to this one.
template <class T>
struct ClipKey {
    float Time = 0; ///< seconds
    T Value{};
    eEase Ease = eEase::InOutSine;
};
template <class T>
using ClipKeys = std::vector<ClipKey<T>>;

/// Keyed values and events over time. A track names its target: an object below the animator, or "" for the animator's
/// own. Keys come in time order; the first and last values hold before and after them.
///
///     const ClipPtr open = AnimationClip(0.6f).Rotation("Leaf", {{0, {}}, {0.6f, {0, 100, 0}, eEase::OutBack}})
///                              .Event(0.6f, "Opened");
class AnimationClip final {
public:
    using FloatWriter = std::function<void(SceneObject&, float)>;
    using ColorWriter = std::function<void(SceneObject&, Color)>;

    enum class eChannel { Position, Rotation, Scale, Active, Custom };

    struct Track {
        std::string Target;
        eChannel Channel = eChannel::Position;
        bool IsEuler = false; ///< the keys of a rotation are degrees, not quaternions
        ClipKeys<Vec4> Keys;
        std::string Property; ///< what tells one custom channel of an object from another
        Vec4 Rest{0};
        std::function<void(SceneObject&, Vec4)> Write;

        /// The value at a time; a rotation comes as a quaternion's (x, y, z, w).
        Vec4 Sample(float i_Time) const;
    };

    struct TimedEvent {
        float Time = 0; ///< seconds
        std::string Text;
    };

    /// An empty clip of that many seconds, which plays once or loops.
    explicit AnimationClip(float i_Length, eClipWrap i_Wrap = eClipWrap::Once);

    /// Keys the local position.
    AnimationClip& Position(std::string i_Target, const ClipKeys<Vec3>& i_Keys);
    /// Keys the local rotation in Euler degrees, which are interpolated as numbers: 0 to 720 spins twice.
    AnimationClip& Rotation(std::string i_Target, const ClipKeys<Vec3>& i_Keys);
    /// Keys the local rotation, turning the shortest way from key to key.
    AnimationClip& Orientation(std::string i_Target, const ClipKeys<Quat>& i_Keys);
    /// Keys the local scale.
    AnimationClip& Scale(std::string i_Target, const ClipKeys<Vec3>& i_Keys);
    /// Switches an object below the animator on and off at the keys.
    AnimationClip& Active(std::string i_Target, const ClipKeys<bool>& i_Keys);
    /// Keys any number (an alpha, a fill). Tracks with the same target and property blend with one another; `i_Rest` is
    /// the value while no playing clip keys it.
    AnimationClip& Float(std::string i_Target, std::string i_Property, float i_Rest, FloatWriter i_Write,
                         const ClipKeys<float>& i_Keys);
    /// Keys any colour, in the same way.
    AnimationClip& Tint(std::string i_Target, std::string i_Property, Color i_Rest, ColorWriter i_Write,
                        const ClipKeys<Color>& i_Keys);
    /// Keys how far the animator's object has moved along its own axes. Only used while it applies root motion.
    AnimationClip& RootMotion(const ClipKeys<Vec3>& i_Keys);
    /// Sends a text once each time the clip plays through this moment (clamped into the clip).
    AnimationClip& Event(float i_Time, std::string i_Text);
    /// Says how many metres of ground one pass of a walk or run covers; see `AnimatorLayer::Gait`.
    AnimationClip& SetStride(float i_Metres);

    /// Seconds of one pass.
    float Length() const { return m_Length; }
    /// Whether it plays again from the start when it ends.
    bool IsLooping() const { return m_Wrap == eClipWrap::Loop; }
    /// Metres of ground per pass; 0 for a clip that is not a gait.
    float Stride() const { return m_Stride; }
    /// Its tracks, in the order they were keyed.
    const std::vector<Track>& Tracks() const { return m_Tracks; }
    /// In time order.
    const std::vector<TimedEvent>& Events() const { return m_Events; }
    /// The root motion up to a time.
    Vec3 RootOffset(float i_Time) const;

private:
    Track& addTrack(std::string i_Target, eChannel i_Channel, ClipKeys<Vec4> i_Keys);

    float m_Length;
    eClipWrap m_Wrap;
    float m_Stride = 0;
    std::vector<Track> m_Tracks;
    std::vector<TimedEvent> m_Events;
    Track m_RootMotion;
};

/// A finished clip, cheap to copy and shared by all that play it. The default one is empty: it keys nothing.
class ClipPtr final {
public:
    /// An empty clip, or one that takes the finished clip over.
    ClipPtr();
    ClipPtr(AnimationClip i_Clip);

    /// The clip, never null.
    const AnimationClip& operator*() const { return *m_Clip; }
    const AnimationClip* operator->() const { return m_Clip.get(); }

private:
    std::shared_ptr<const AnimationClip> m_Clip;
};

} // namespace Engine
