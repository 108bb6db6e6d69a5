#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

namespace Cellblock {

class Scaler;

/// The face of the counter that a `CoinSender` aims at.
class CoinContainer : public Component {
public:
    Ref<Label> m_CoinText;
    Ref<RectTransform> m_CoinIcon;
    Ref<RectTransform> m_CoinMoveTarget;
    Ref<Scaler> m_TextScaler; ///< a change pops the icon only
    Ref<Scaler> m_IconScaler;

    RectTransform* CoinMoveTarget() const { return m_CoinMoveTarget; }
    virtual void SetCoins(int i_Value, bool i_PopAnim);
    void PopAnim();
};

} // namespace Cellblock
