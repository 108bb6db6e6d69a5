#pragma once

#include "minigames/yard/baseball/BaseballTargetBase.h"

namespace Cellblock {

class CharacterController;

/// A person to hit, who falls limp when struck.
class BaseballTargetCharacter final : public BaseballTargetBase {
public:
    Ref<CharacterController> m_CharacterController; ///< optional

    void Hit() override;
    void Reset() override;
};

} // namespace Cellblock
