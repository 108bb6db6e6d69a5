/*
 * Runs a strip of digits along its y and derives the slot on the reading line from that position
 * alone, so no separate counter has to be kept in step with the motion. Init fills the slots that
 * Answer() later reads, and Stop ends the motion and eases the strip onto a whole step. The result
 * component pairs a digit with its label and animator, passing over either when null.
 */
#include "minigames/stealth/hackpc/HackPCTapMatchParts.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace Cellblock {

void HackPCTapMatchColumn::Init(int i_Num) {
    if (m_NumDatas.empty()) return;
    // The wanted digit goes in first, so the loop below finds that slot taken. With nine slots the
    // other eight use up the pool's eight digits exactly.
    m_NumDatas[std::size_t(Random::Range(0, int(m_NumDatas.size())))].Num = i_Num;
    std::vector<int> pool;
    for (int digit = 1; digit <= 9; ++digit)
        if (digit != i_Num) pool.push_back(digit);
    for (NumData& slot : m_NumDatas) {
        if (slot.Num < 0 && !pool.empty()) {
            const auto drawn = pool.begin() + Random::Range(0, int(pool.size()));
            slot.Num = *drawn;
            pool.erase(drawn);
        }
        for (const Ref<Label>& label : {slot.Text01, slot.Text02})
            if (label) label->SetText(std::to_string(slot.Num));
    }
}

int HackPCTapMatchColumn::stepCount() const {
    // With a step of 0.06, y = -0.17 gives 2.83 and so 3 steps.
    return RoundToInt(std::abs(m_Root->LocalPosition().y / m_Step));
}

int HackPCTapMatchColumn::CurrentIndex() const {
    const int count = int(m_NumDatas.size());
    // Six slots at 3 steps give 97 % 6 = 1, and one step further 96 % 6 = 0. The wrap leaves the
    // answer alone: 6 steps give 94 % 6 = 4 and 0 steps give 100 % 6 = 4. The 100 keeps the left
    // side positive for the few steps a strip covers before it wraps.
    return count == 0 ? -1 : (100 - stepCount()) % count;
}

int HackPCTapMatchColumn::Answer() const {
    const int index = CurrentIndex();
    return index >= 0 && index < int(m_NumDatas.size()) ? m_NumDatas[std::size_t(index)].Num : -1;
}

void HackPCTapMatchColumn::Stop() {
    // Must be off before the tween starts, or OnUpdate would go on changing the same y.
    m_IsMove = false;
    m_Settle.Kill();
    // Uses the same rounding as CurrentIndex, so settling doesn't change the answer: y = -0.17
    // eases to -0.18, still 3 steps.
    m_Settle = Tweens::MoveLocalY(*m_Root, -m_Step * float(stepCount()), 0.25f).Ease(eEase::OutSine).Owner(*this);
}

void HackPCTapMatchColumn::OnUpdate() {
    if (!m_IsMove || !m_Root) return;
    Vec3 at = m_Root->LocalPosition();
    at.y += m_Velocity * Time::Delta();
    const float length = m_Step * float(m_NumDatas.size());
    // Adding the length instead of resetting to 0 keeps the overshoot: with a length of 0.36, y =
    // -0.37 becomes -0.01.
    if (at.y < -length) at.y += length;
    m_Root->SetLocalPosition(at);
}

void HackPCTapMatchNumResult::SetNum(int i_Num) {
    m_Num = i_Num;
    if (m_Text) m_Text->SetText(std::to_string(i_Num));
}

void HackPCTapMatchNumResult::ShowText() {
    if (m_Text) m_Text->Object().SetActive(true);
}

void HackPCTapMatchNumResult::HideText() {
    if (m_Text) m_Text->Object().SetActive(false);
}

void HackPCTapMatchNumResult::StartCorrectAnimation() {
    if (m_Animator) m_Animator->SetBool(EnumName(eAnimatorParameters::Correct), true);
}

void HackPCTapMatchNumResult::StartWrongAnimation() {
    if (m_Animator) m_Animator->SetTrigger(EnumName(eAnimatorParameters::Wrong));
}

} // namespace Cellblock
