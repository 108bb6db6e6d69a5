#pragma once

#include "minigames/chores/cutthefood/CutTheFoodTarget.h"

namespace Cellblock {

/// One slot of the conveyor, holding one food of each kind it can show; it shows one at a time.
class CutTheFoodTargetContainer final : public Component {
public:
    using eTargetType = CutTheFoodTarget::eTargetType;

    std::vector<Ref<CutTheFoodTarget>> m_Targets; ///< inactive ones included
    std::vector<eTargetType> m_Simples; ///< the kinds that an ordinary slot may show

    /// The first target shown; when none is, the first is shown and given; null when there are none.
    CutTheFoodTarget* Current();
    /// The current target's kind, `Carrot` when there is none.
    eTargetType CurrentType();
    /// Shows exactly the targets of that kind; a kind that it lacks leaves them all hidden.
    void SetCurrentType(eTargetType i_Type);
    /// Shows a kind drawn from `m_Simples`; nothing when that is empty.
    void InitRandomSimple();
    void InitEnemy() { SetCurrentType(eTargetType::Enemy); }
};

} // namespace Cellblock
