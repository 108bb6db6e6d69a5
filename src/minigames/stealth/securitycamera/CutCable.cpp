/*
 * Swaps the whole cable for the cut one, whose active flag is itself the record of the cut.
 */
#include "minigames/stealth/securitycamera/CutCable.h"

namespace Cellblock {

void CutCable::Cut(bool i_IsRigth) {
    m_RigthCut->SetActive(i_IsRigth);
    m_WrongCut->SetActive(!i_IsRigth);
    m_Cut->SetActive(true);
    m_Simple->SetActive(false);
}

void CutCable::OnStart() {
    m_Cut->SetActive(false);
    m_Simple->SetActive(true);
}

} // namespace Cellblock
