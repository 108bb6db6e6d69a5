/*
 * Turns screen drags into signed progress.
 */
#include "minigames/stealth/securitycamera/Hood.h"

namespace Cellblock {

void Hood::StartGotoExit() {
    putInSeat();
    DetailBase::StartGotoExit();
}

void Hood::Move(Vec2 i_Move) {
    if (!IsMoveState()) return;
    // Leaving, with `m_MoveDir` {1, 0}, a drag of {-0.1, 0.5} becomes {-0.1, 0}; sign and
    // MoveDir() are both -1, adding 0.1.
    const Vec2 move = i_Move * m_MoveDir;
    const float sign = Dot(Normalized(move), Normalized(m_MoveDir)) > 0 ? 1 : -1;
    m_MoveProgress = std::max(0.f, m_MoveProgress + MoveDir() * Length(move) * sign);
    applyProgress();
}

} // namespace Cellblock
