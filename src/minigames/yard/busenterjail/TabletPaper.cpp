/*
 * Shows a shuffled list of names and waits for a tap on the right one. Init fills the rows, Show
 * sets the wanted name and starts taking taps, and a correct tap leads through a short wait to
 * hide, which calls back. Taps count only in the Show state.
 */
#include "minigames/yard/busenterjail/TabletPaper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/services/HapticManager.h"
#include "framework/util/Bound.h"
#include "minigame/core/Waits.h"
#include "minigames/yard/busenterjail/BusEnterJailPrisoner.h"
#include "minigames/yard/busenterjail/TabletPaperNameRow.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

void TabletPaper::Init(const std::vector<Ref<BusEnterJailPrisoner>>& i_Prisoners) {
    // Drawing from a copy leaves the caller's order alone and lists nobody twice. With three
    // prisoners the draws are from 3, 2 and 1; rows left over keep their text, and prisoners
    // beyond the last row go unlisted.
    std::vector<Ref<BusEnterJailPrisoner>> unlisted = i_Prisoners;
    for (const auto& row : m_TabletPaperNameRows) {
        if (unlisted.empty()) break;
        const auto drawn = unlisted.begin() + Random::Range(0, int(unlisted.size()));
        row->SetPrisonerName((*drawn)->NamePrisoner());
        unlisted.erase(drawn);
    }
}

void TabletPaper::Show(std::string i_CheckName, CheckNameCompletedEvent i_OnCompleted) {
    m_CheckName = std::move(i_CheckName);
    m_CheckNameCompletedEvent = std::move(i_OnCompleted);
    m_Animator->SetBool(m_NameShow, true);
    m_State = eState::Show;
}

void TabletPaper::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &TabletPaper::tapDownCallback);
}

void TabletPaper::tapDownCallback() {
    if (m_State != eState::Show) return;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    auto* row = hit ? hit->Object->Get<TabletPaperNameRow>() : nullptr;
    if (!row) return;
    if (row->PrisonerName() != m_CheckName) {
        HapticManager::Play(m_HapticData.Wrong);
        m_Animator->SetTrigger(m_NameError);
        return;
    }
    row->SetIsCompleted(true);
    // Leaving Show at once makes further taps during the delay do nothing.
    m_State = eState::WaitToHide;
    StartRoutine(CallAfter(m_DelayToHide, Bound(*this, &TabletPaper::hide)));
    HapticManager::Play(m_HapticData.Correct);
}

void TabletPaper::hide() {
    m_State = eState::Hide;
    m_Animator->SetBool(m_NameShow, false);
    // The callback is copied because it may call Show, which replaces the member while it is still
    // running.
    if (const Action onCompleted = m_CheckNameCompletedEvent) onCompleted();
}

} // namespace Cellblock
