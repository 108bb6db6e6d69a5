/*
 * Queues animators as they are enabled and, in the animation phase, merges them into a list sorted
 * by instance id and steps that list. The queue keeps an animator that is enabled during a step
 * from changing the list being walked. Such a latecomer is stepped by 0 seconds and stays queued
 * for the next frame.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

bool isLive(const Ref<Animator>& i_Animator) {
    return i_Animator && i_Animator->IsActiveAndEnabled();
}

void step(const Ref<Animator>& i_Animator, float i_Seconds) {
    // Checked again here, since an earlier animator's events may have disabled this one.
    if (isLive(i_Animator)) Guarded("animator", [&] { i_Animator->Step(i_Seconds); });
}

} // namespace

void AnimationSystem::Add(Animator& i_Animator) {
    m_Added.emplace_back(i_Animator);
}

void AnimationSystem::Run(ePhase i_Phase) {
    if (i_Phase != ePhase::Animation) return;
    std::erase_if(m_Animators, [](const Ref<Animator>& i_Animator) { return !isLive(i_Animator); });
    for (const Ref<Animator>& added : std::exchange(m_Added, {})) {
        if (!isLive(added)) continue;
        const auto place = std::ranges::lower_bound(m_Animators, added->InstanceId(), {},
                                                    [](const auto& i_Animator) { return i_Animator->InstanceId(); });
        // One disabled and enabled again between two runs is in both lists; it must not be stepped
        // twice.
        if (place == m_Animators.end() || place->Get() != added.Get()) m_Animators.insert(place, added);
    }
    for (const Ref<Animator>& animator : m_Animators) step(animator, Time::Delta());

    // What clips and their events have just switched on is posed before it is drawn.
    for (const Ref<Animator>& added : std::vector(m_Added)) step(added, 0);
}

} // namespace Engine
