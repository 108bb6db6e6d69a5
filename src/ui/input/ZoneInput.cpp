/*
 * Compares a sweeping cursor with a centred zone whose width can be set at once or tweened;
 * judging reads the widths of the moment, even halfway through a tween.
 */
#include "ui/input/ZoneInput.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/input/CursorSweep.h"

namespace Cellblock {

float ZoneInput::GoodZoneSize() const {
    return m_GoodZone ? m_GoodZone->Size().x / m_Self->Size().x : 0;
}

void ZoneInput::SetGoodZoneSize(float i_Size) {
    if (m_GoodZone) m_GoodZone->SetSize({m_Self->Size().x * i_Size, m_GoodZone->Size().y});
}

void ZoneInput::SetZoneSize(float i_Value, float i_Time) {
    m_ZoneSizeTween.Kill();
    m_ZoneSizeTween = Tweens::Property(*this, &ZoneInput::GoodZoneSize, &ZoneInput::SetGoodZoneSize, i_Value, i_Time);
}

bool ZoneInput::IsGood() const {
    if (!m_GoodZone || !m_Self || !m_Progress) return false;
    // On a bar of 400 with a zone of 80, the cursor is good from 160 to 240.
    return std::abs(m_Progress->AnchoredPosition().x - m_Self->Size().x / 2) <= m_GoodZone->Size().x / 2;
}

void ZoneInput::StartProgress(float i_Time, eEase i_Ease) {
    m_ProgressTween.Kill();
    m_ProgressTween = SweepCursor(*m_Progress, *m_Self, i_Time, i_Ease);
}

void ZoneInput::OnDisable() {
    m_ProgressTween.Kill();
    m_ZoneSizeTween.Kill();
}

} // namespace Cellblock
