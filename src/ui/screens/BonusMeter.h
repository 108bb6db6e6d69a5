#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

class BonusMeterCell;

/// A needle that swings over a dial of bonuses until it is stopped.
class BonusMeter final : public Component {
public:
    std::vector<Ref<BonusMeterCell>> m_Bonuses; ///< entries may be null
    float m_AngleMin = -36; ///< degrees about z of the last cell; the first lies opposite
    Ref<SceneObject> m_Arrow;

    int RewardCount() const { return static_cast<int>(m_Bonuses.size()); }
    /// The cell nearest to the needle; the earlier of two that are equally near.
    int RewardIndex() const;
    /// Degrees about z.
    float CellAngle(int i_Index) const;

    /// Swings back and forth, taking `i_Time` seconds each way.
    void StartLoop(float i_Time, eEase i_Ease);
    /// Snaps to the nearest cell, which then pulses.
    void StopLoop();
    void SetBonusText(std::string i_Text, int i_Index);

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// Applies the emphasis to the nearest cell, and shrinks the others.
    void highlight(void (BonusMeterCell::*i_Emphasis)());

    Tween m_LoopTween;
    Tween m_StopTween;
};

} // namespace Cellblock
