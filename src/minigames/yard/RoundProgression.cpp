/*
 * Builds a row of icons, one a round, and marks them from the left of the list onwards. Init has
 * to run first, as it fills the list that AnimateNextIcon steps through.
 */
#include "minigames/yard/RoundProgression.h"

#include "minigame/world/ExtensionMethodsV2.h"
#include "minigame/world/Scaler.h"

namespace Cellblock {

void RoundProgressionIcon::SetState(eState i_State, bool i_Animate) {
    for (const IconData& data : m_IconDatas)
        if (data.Root) data.Root->SetActive(data.State == i_State);
    if (i_Animate && m_Scaler) m_Scaler->StartAnimation();
}

void RoundProgression::Init(int i_Count) {
    m_CurrentIndex = 0;
    ExtensionMethodsV2::RemoveAllChild(*m_Root);
    // Cleared along with the scene children, or the list would keep entries for removed icons.
    m_Icons.clear();
    for (int i = 0; i < i_Count; ++i) {
        RoundProgressionIcon& icon = makeIcon(*m_Root);
        icon.Object().SetActive(true);
        icon.SetState(RoundProgressionIcon::eState::Empty, false);
        m_Icons.emplace_back(icon);
    }
}

void RoundProgression::AnimateNextIcon(bool i_Win) {
    if (m_CurrentIndex >= 0 && m_CurrentIndex < IconCount())
        if (RoundProgressionIcon* icon = m_Icons[m_CurrentIndex].Get())
            icon->SetState(i_Win ? RoundProgressionIcon::eState::Win : RoundProgressionIcon::eState::Lose, true);
    // Counts even when no icon was marked, so later rounds keep their own places: with 3 icons the
    // fourth call finds index 3, marks nothing and leaves 4.
    ++m_CurrentIndex;
}

} // namespace Cellblock
