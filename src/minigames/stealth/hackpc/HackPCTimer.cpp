/*
 * Counts m_TimeNow down frame by frame, writes it to the labels and raises OnCompleted when it
 * runs out. Penalties change the same m_TimeNow between frames but never end the countdown
 * themselves; that is left to OnUpdate.
 */
#include "minigames/stealth/hackpc/HackPCTimer.h"

#include "engine/animation/Animator.h"
#include "framework/util/EnumName.h"
#include "ui/screens/HoursMinutesTime.h"

namespace Cellblock {

void HackPCTimer::Init(float i_Time, float i_TimeDanger, float i_AttentionAdd) {
    showFace(m_Centre);
    m_Time = m_TimeNow = i_Time;
    m_TimeDanger = i_TimeDanger;
    m_AttentionAdd = i_AttentionAdd;
    Object().SetActive(true);
}

void HackPCTimer::ShowTop() {
    showFace(m_Top);
}

void HackPCTimer::ShowActivated() {
    showFace(m_Activated);
}

void HackPCTimer::showFace(const Ref<SceneObject>& i_Face) {
    // Switches the other faces off in the same pass, so no more than one stays visible.
    for (const Ref<SceneObject>& face : {m_Centre, m_Top, m_Activated})
        if (face) face->SetActive(face == i_Face);
}

void HackPCTimer::StartAttentionAnimation() {
    if (!IsWork) return;
    for (const Ref<Animator>& animator : m_TimerAnimators)
        if (animator) animator->SetTrigger(EnumName(eAnimatorParameters::Attention));
    // With 3 s left, a penalty of -5 leaves 0.1 and not -2. The test for time left keeps a clock
    // that has run out from being raised to 0.1 and completing a second time.
    if (m_TimeNow > 0) m_TimeNow = std::max(0.1f, m_TimeNow + m_AttentionAdd);
}

void HackPCTimer::OnUpdate() {
    // Once the time is 0 or less, this return keeps OnCompleted from being raised again until Init
    // sets a new time.
    if (m_TimeNow <= 0 || !IsWork) return;
    const float old = m_TimeNow;
    m_TimeNow = old - Time::Delta();
    for (const Ref<HoursMinutesTime>& label : m_HoursMinutesTimes)
        if (label) label->SetSeconds(RoundToInt(m_TimeNow), false);
    const bool isDanger = m_TimeNow < m_TimeDanger;
    if ((old < m_TimeDanger) != isDanger)
        for (const Ref<Animator>& animator : m_TimerAnimators)
            if (animator) animator->SetBool(EnumName(eAnimatorParameters::Danger), isDanger);
    // At 0 too: a penalty leaves 0.1 s, which frames of 0.02, 0.05 or 0.1 s use up exactly.
    if (m_TimeNow <= 0) OnCompleted.Raise();
}

} // namespace Cellblock
