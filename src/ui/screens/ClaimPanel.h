#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CollectableSender;
class FormattedText;

/// An amount of coins on offer, which flies to the counter when it is claimed.
class ClaimPanel final : public Component {
public:
    Ref<FormattedText> m_Text; ///< may be none
    Ref<CollectableSender> m_CoinsSender;

    void SetFormatText(int i_Amount);
    /// The action runs once, when the last coin has been credited.
    void StartClaimAnimation(int i_CoinAmount, Action i_Action);
};

} // namespace Cellblock
