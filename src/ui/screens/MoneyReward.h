#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class FormattedText;

/// The day's pay, which counts up to whatever the bonus makes of it.
class MoneyReward final : public Component {
public:
    static constexpr const char* k_Attention = "Attention"; ///< the animator's bool, on while it counts

    Ref<FormattedText> m_Text;
    Ref<Animator> m_Animator;
    float m_AddCoinTime = 0.6f; ///< seconds

    int CoinAmount() const { return m_CoinAmount; }
    /// The amount changes at once; only the label takes its time.
    void StartAddCoinAnimation(int i_NewCoin);

protected:
    void OnEnable() override;

private:
    Routine countUp(int i_From, int i_To);

    int m_CoinAmount = 0;
};

} // namespace Cellblock
