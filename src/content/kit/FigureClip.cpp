/*
 * Turns key poses into an AnimationClip with tracks for single joints. Key and the functions built
 * on it only collect poses. Bake closes a loop, solves the poses into joint rotations at short
 * intervals, then reads one track after another from those samples. Events and root motion go
 * straight into the inner clip, which Bake copies, so a FigureClip can be baked more than once.
 */
#include "content/kit/FigureClip.h"

namespace Cellblock {
namespace {

using namespace FigureRig;
using Bones = FigurePose::Bones;

constexpr float k_SamplesPerSecond = 30;
constexpr int k_MostSamplesBetweenKeys = 14;
constexpr int k_CycleKeys = 24;

/// Limbs are solved here, once, at close intervals, so that playing a clip only has to blend neighbouring samples.
ClipKeys<Bones> sample(const ClipKeys<FigurePose>& i_Keys) {
    ClipKeys<Bones> samples{{0, i_Keys.front().Value.Towards(i_Keys.front().Value, 0)}};
    for (std::size_t i = 1; i < i_Keys.size(); ++i) {
        const auto &from = i_Keys[i - 1], &to = i_Keys[i];
        // From 0.25 to 0.36 s there is room for 3.3 samples, so 3 steps: two in between and the
        // key itself. A stretch of 1.4 s would take 42 but gets 14, which are 0.1 s apart. Two
        // keys at the same time still give one step, a sudden change.
        const int steps =
            std::clamp(RoundToInt((to.Time - from.Time) * k_SamplesPerSecond), 1, k_MostSamplesBetweenKeys);
        for (int step = 1; step < steps; ++step) {
            const float progress = static_cast<float>(step) / static_cast<float>(steps);
            // The ease belongs to the key being reached. It is used up here, so the tracks can be
            // linear.
            samples.push_back(
                {Lerp(from.Time, to.Time, progress), from.Value.Towards(to.Value, ApplyEase(to.Ease, progress))});
        }
        samples.push_back({to.Time, to.Value.Towards(to.Value, 0)});
    }
    return samples;
}

/// One value out of every sample, less the keys in the middle of a stretch where it does not change.
template <class Read>
auto track(const ClipKeys<Bones>& i_Samples, Read i_Read) {
    ClipKeys<decltype(i_Read(Bones()))> keys;
    for (const ClipKey<Bones>& sample : i_Samples) {
        const auto value = i_Read(sample.Value);
        // Of equal values at 0, 1 and 2 s, the one at 1 is dropped. The one at 2 must stay, or the
        // next change would start too early.
        if (keys.size() >= 2 && keys.back().Value == value && keys[keys.size() - 2].Value == value) keys.pop_back();
        keys.push_back({sample.Time, value, eEase::Linear});
    }
    return keys;
}

const std::string& nameOf(eDetailBone i_Bone) {
    return Joints()[static_cast<int>(i_Bone)].Name;
}

void addDetails(AnimationClip& i_Clip, const ClipKeys<Bones>& i_Samples) {
    const auto move = [&](eDetailBone i_Bone, auto i_Offset) {
        const Vec3 rest = RestOffset(static_cast<int>(i_Bone));
        // The track sets the joint's whole local position, so the offset is added to where it
        // rests.
        i_Clip.Position(nameOf(i_Bone), track(i_Samples, [&](const Bones& i_At) { return rest + i_Offset(i_At); }));
    };
    i_Clip.Scale(nameOf(eDetailBone::Eyes),
                 track(i_Samples, [](const Bones& i_At) { return EyeScale(i_At.Face.Eyes); }));
    move(eDetailBone::Pupils, [](const Bones& i_At) { return Vec3(i_At.Gaze * 0.024f, 0); });
    move(eDetailBone::MouthCorners, [](const Bones& i_At) { return Vec3(0, 0.034f, 0.008f) * i_At.Face.Smile; });
    move(eDetailBone::Jaw, [](const Bones& i_At) { return Vec3(0, -0.1f, -0.042f) * i_At.Face.Mouth; });
    for (const int hand : {0, 1}) {
        const eDetailBone brow = hand == 0 ? eDetailBone::LeftBrow : eDetailBone::RightBrow;
        const float tilt = hand == 0 ? -22.f : 22.f;
        move(brow, [](const Bones& i_At) { return Vec3(0, 0.026f, -0.014f) * i_At.Face.BrowLift; });
        i_Clip.Rotation(nameOf(brow),
                        track(i_Samples, [&](const Bones& i_At) { return Vec3(0, 0, tilt * i_At.Face.Frown); }));
        move(hand == 0 ? eDetailBone::LeftFinger : eDetailBone::RightFinger,
             [&](const Bones& i_At) { return Vec3(0, -0.115f * i_At.Fingers[hand], 0); });
    }
}

} // namespace

FigureClip FigureClip::Holding(const FigurePose& i_Pose, float i_BreathTime) {
    return Swaying(i_BreathTime, i_Pose.Breathing(-1), i_Pose.Breathing(1));
}

FigureClip FigureClip::Swaying(float i_Length, const FigurePose& i_First, const FigurePose& i_Second) {
    return FigureClip(i_Length, eClipWrap::Loop).Key(0, i_First).Key(i_Length / 2, i_Second);
}

FigureClip FigureClip::Cycle(float i_Length, const std::function<FigurePose(float)>& i_PoseAt) {
    FigureClip clip(i_Length, eClipWrap::Loop);
    // Makes 25 keys, the last at phase 1 and the full length, so Bake adds no closing key. The
    // poses at phase 0 and 1 must match, or the loop jumps.
    for (int i = 0; i <= k_CycleKeys; ++i) {
        const float phase = static_cast<float>(i) / k_CycleKeys;
        clip.Key(phase * i_Length, i_PoseAt(phase), eEase::Linear);
    }
    return clip;
}

FigureClip& FigureClip::Key(float i_Time, const FigurePose& i_Pose, eEase i_Ease) {
    if (m_Keys.empty() && i_Time > 0) m_Keys.emplace_back();
    m_Keys.push_back({i_Time, i_Pose, i_Ease});
    return *this;
}

FigureClip& FigureClip::Wait(float i_Until) {
    return Key(i_Until, m_Keys.empty() ? FigurePose() : FigurePose(m_Keys.back().Value));
}

FigureClip& FigureClip::Event(float i_Time, std::string i_Text) {
    m_Clip.Event(i_Time, std::move(i_Text));
    return *this;
}

FigureClip& FigureClip::RootMotion(const ClipKeys<Vec3>& i_Keys) {
    m_Clip.RootMotion(i_Keys);
    return *this;
}

AnimationClip FigureClip::Bake() const {
    ClipKeys<FigurePose> keys = m_Keys;
    if (keys.empty()) keys.emplace_back();
    // The closing key also takes the first key's ease, so in a loop the ease given at 0 shapes the
    // way back from the last pose. A sway of 2 s has keys at 0 and 1 and gets its third at 2.
    if (m_Clip.IsLooping() && keys.back().Time < m_Clip.Length())
        keys.push_back({m_Clip.Length(), keys.front().Value, keys.front().Ease});
    const ClipKeys<Bones> samples = sample(keys);

    AnimationClip clip = m_Clip;
    clip.Position(Joints().front().Name, track(samples, [](const Bones& i_At) { return i_At.HipsPosition; }));
    for (int bone = 0; bone < k_BoneCount; ++bone)
        clip.Orientation(Joints()[bone].Name, track(samples, [&](const Bones& i_At) { return i_At.Rotations[bone]; }));
    addDetails(clip, samples);
    return clip;
}

} // namespace Cellblock
