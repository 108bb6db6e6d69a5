/*
 * Holds one name and a pair of marks, of which SetIsCompleted keeps exactly one active; the active
 * mark itself stores the ticked state.
 */
#include "minigames/yard/busenterjail/TabletPaperNameRow.h"

#include "engine/ui/Label.h"

namespace Cellblock {

const std::string& TabletPaperNameRow::PrisonerName() const {
    return m_PrisonerName->Text();
}

void TabletPaperNameRow::SetPrisonerName(std::string i_Name) {
    m_PrisonerName->SetText(std::move(i_Name));
}

void TabletPaperNameRow::SetIsCompleted(bool i_IsCompleted) {
    m_On->SetActive(i_IsCompleted);
    m_Off->SetActive(!i_IsCompleted);
}

} // namespace Cellblock
