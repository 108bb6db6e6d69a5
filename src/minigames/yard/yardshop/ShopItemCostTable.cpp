/*
 * Holds the amount still owed for an item along with its label: the suitcase lowers it with each
 * bill taken, down to zero.
 */
#include "minigames/yard/yardshop/ShopItemCostTable.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void ShopItemCostTable::SetCost(int i_Cost) {
    m_Cost = i_Cost;
    if (m_Text) m_Text->SetFormatText(i_Cost);
}

void ShopItemCostTable::Show(bool i_Animate) {
    if (m_Root) m_Root->Show(i_Animate);
}

void ShopItemCostTable::Hide(bool i_Animate) {
    if (m_Root) m_Root->Hide(i_Animate);
}

void ShopItemCostTable::StartErrorAnimation() {
    // A second start during a flash would read the error colour as the text's own and leave it
    // there for good.
    if (m_ErrorAnimationTweens.IsAlive() || !m_Text || !m_Text->Text()) return;
    const Ref<Label> text = m_Text->Text();
    const Color own = text->Color();
    const TweenSequence sequence = Tweens::Sequence(*this);
    // With the defaults, three flashes of 0.12 s on and 0.12 s off last 0.72 s.
    for (int i = 0; i < m_ErrorAnimation.Amount; ++i) {
        sequence.AppendCallback([text, colour = m_ErrorAnimation.Color] {
            if (text) text->SetColor(colour);
        });
        sequence.AppendInterval(m_ErrorAnimation.TimeError);
        sequence.AppendCallback([text, own] {
            if (text) text->SetColor(own);
        });
        sequence.AppendInterval(m_ErrorAnimation.TimeGood);
    }
    m_ErrorAnimationTweens = sequence;
}

} // namespace Cellblock
