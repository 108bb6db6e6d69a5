#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Cellblock {

class FormattedText;
class SimpleShowHIdeObject;

/// An item's price tag, which shows what is still owed and flashes when the money will not do.
class ShopItemCostTable final : public Component {
public:
    struct ErrorAnimationData {
        Engine::Color Color = Engine::Color::Hex(0xd9534f);
        float TimeError = 0.12f; ///< seconds in the error colour
        float TimeGood = 0.12f; ///< seconds back in its own
        int Amount = 3; ///< flashes
    };

    Ref<FormattedText> m_Text;
    ErrorAnimationData m_ErrorAnimation;
    Ref<SimpleShowHIdeObject> m_Root;

    int Cost() const { return m_Cost; }
    /// Stores the cost and shows it.
    void SetCost(int i_Cost);
    void Show(bool i_Animate);
    void Hide(bool i_Animate);
    /// Flashes the text; a flash under way is left to finish.
    void StartErrorAnimation();

private:
    int m_Cost = 0;
    TweenSequence m_ErrorAnimationTweens;
};

} // namespace Cellblock
