/*
 * Adds chat bubbles to a column and scrolls it up when the newest would hang below the view. Each
 * bubble has its own routine, which waits, creates it, lets the layout place it, and starts the
 * scroll and the delayed fade together. Clear must run before the first bubble, because it records
 * the rest positions that scrolling measures against.
 */
#include "ui/chat/SpeachArray.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "ui/chat/ChatMarkers.h"

namespace Cellblock {

void SpeachArray::Clear() {
    // Recorded on the first call only, since later the column may stand scrolled.
    if (!std::exchange(m_WasInit, true)) {
        m_StartDefaultPosition = m_Start->AnchoredPosition();
        m_BottomDefaultPosition = m_BottomPosition->AnchoredPosition();
    }
    // Without this a bubble still waiting out its delay would appear in the cleared column.
    StopAllRoutines();
    m_Scroll.Kill();
    for (SceneObject* bubble : m_Start->Object().Children()) bubble->Destroy();
    m_Start->SetAnchoredPosition(m_StartDefaultPosition);
}

void SpeachArray::AddNewSpeach(Template<ChatMasterSpeach> i_Template, float i_Delay, std::string i_Text,
                               float i_Velocity, Action i_Completed) {
    StartRoutine(add(std::move(i_Template), i_Delay, std::move(i_Text), i_Velocity, std::move(i_Completed)));
}

Routine SpeachArray::add(Template<ChatMasterSpeach> i_Template, float i_Delay, std::string i_Text, float i_Velocity,
                         Action i_Completed) {
    if (i_Delay > 0) co_await Seconds{i_Delay};
    const Ref bubble(Instantiate(i_Template, &m_Start->Object()));
    bubble->Text().SetText(WithoutChatMarkers(i_Text));
    co_await NextFrame{}; // the layout has placed it by then
    // The scroll's duration becomes the fade's delay, so the bubble appears once the column has
    // settled.
    bubble->Show(scrollTo(*bubble), i_Velocity, i_Completed);
}

float SpeachArray::scrollTo(const ChatMasterSpeach& i_Bubble) {
    // The marker is moved to the bubble's edge only to read that height in its own anchored
    // coordinates, then put back. If it rests at y 100 and the edge reads 40, the column must rise
    // by 60.
    m_BottomPosition->Object().SetPosition(i_Bubble.BottomWorldPosition());
    const float overhang = m_BottomDefaultPosition.y - m_BottomPosition->AnchoredPosition().y;
    m_BottomPosition->SetAnchoredPosition(m_BottomDefaultPosition);
    if (overhang <= 0) return 0;

    const float time = GameConfig::Instance().Settings.ChatMaster.ScrollTime;
    m_Scroll =
        Tweens::MoveAnchored(*m_Start, m_Start->AnchoredPosition() + Vec2(0, overhang), time).Ease(eEase::OutSine);
    return time;
}

} // namespace Cellblock
