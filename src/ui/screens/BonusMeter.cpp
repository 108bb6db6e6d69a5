/*
 * Swings an arrow over a fan of reward cells and settles it on the nearest one. The arrow's own
 * rotation is the only record of the result: `RewardIndex` reads it back, both to highlight cells
 * during the swing and to choose where to stop.
 */
#include "ui/screens/BonusMeter.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "ui/screens/BonusMeterCell.h"

namespace Cellblock {

float BonusMeter::CellAngle(int i_Index) const {
    // Cells are spread evenly: five of them with an `m_AngleMin` of 60 sit at -60, -30, 0, 30 and
    // 60.
    return Lerp(-m_AngleMin, m_AngleMin,
                InverseLerp(0, static_cast<float>(RewardCount() - 1), static_cast<float>(i_Index)));
}

int BonusMeter::RewardIndex() const {
    constexpr float k_Tie = 1e-3f; ///< degrees: the rounding of a rotation read back
    const float needle = m_Arrow->LocalEuler().z;
    const auto distance = [&](int i_Cell) { return std::abs(DeltaAngle(needle, CellAngle(i_Cell))); };
    int nearest = 0;
    // A later cell must be nearer by more than the tie margin, so halfway between two cells the
    // lower index wins and rounding cannot make the choice flicker.
    for (int i = 1; i < RewardCount(); ++i)
        if (distance(i) < distance(nearest) - k_Tie) nearest = i;
    return nearest;
}

void BonusMeter::StartLoop(float i_Time, eEase i_Ease) {
    for (BonusMeterCell* cell : m_Bonuses)
        if (cell) cell->Clear();
    m_LoopTween.Kill();
    m_Arrow->SetLocalEuler({0, 0, m_AngleMin});
    m_LoopTween = Tweens::RotateLocal(m_Arrow, Vec3(0, 0, -m_AngleMin), i_Time)
                      .Ease(i_Ease)
                      .Loops(Tween::k_Endless, eLoopType::Yoyo);
}

void BonusMeter::StopLoop() {
    // The swing has to end first, or it would keep turning the arrow against the settling tween.
    m_LoopTween.Kill();
    m_StopTween = Tweens::RotateLocal(m_Arrow, Vec3(0, 0, CellAngle(RewardIndex())), 0.15f).Ease(eEase::OutSine);
    highlight(&BonusMeterCell::ScaleVictoryAnimation);
}

void BonusMeter::SetBonusText(std::string i_Text, int i_Index) {
    if (i_Index < 0 || i_Index >= RewardCount()) return;
    if (const BonusMeterCell* cell = m_Bonuses[i_Index]; cell && cell->Text) cell->Text->SetText(std::move(i_Text));
}

void BonusMeter::OnLateUpdate() {
    if (m_LoopTween) highlight(&BonusMeterCell::ScaleUp);
}

void BonusMeter::OnDisable() {
    m_LoopTween.Kill();
    m_StopTween.Kill();
}

void BonusMeter::highlight(void (BonusMeterCell::*i_Emphasis)()) {
    const int nearest = RewardIndex();
    for (int i = 0; i < RewardCount(); ++i)
        if (BonusMeterCell* cell = m_Bonuses[i]) (cell->*(i == nearest ? i_Emphasis : &BonusMeterCell::ScaleNormal))();
}

} // namespace Cellblock
