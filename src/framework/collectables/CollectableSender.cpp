/*
 * Holds an amount and its label, chooses the counter and the style for a flight, and leaves the
 * flying to `CollectableSenderBase::send`. The base reports back through `onIconSent`, which can
 * make the label count down. `Set` must come before `Send`, which reads the stored amount and does
 * not clear it, so a second `Send` sends the same amount again.
 */
#include "framework/collectables/CollectableSender.h"

#include "engine/ui/RectTransform.h"
#include "framework/collectables/CollectableManager.h"
#include "framework/collectables/CollectableUpdater.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void CollectableSender::Set(int i_CollectableAmount) {
    m_CollectableAmount = i_CollectableAmount;
    if (m_Text) m_Text->SetFormatText(i_CollectableAmount);
}

void CollectableSender::Send(Action i_CompleteCallback) {
    Send(m_CollectableIcon ? *m_CollectableIcon : RectTransform::Of(Object()), std::move(i_CompleteCallback));
}

void CollectableSender::Send(RectTransform& i_SpawnRectTransform, Action i_CompleteCallback) {
    // The override needs both the flag and a target; a ticked flag with an empty reference falls
    // back to the HUD's counter. The result may still be null, which the base handles by crediting
    // at once.
    CollectableUpdater* counter = m_IsOverrideTarget && m_OverrideTarget
                                      ? m_OverrideTarget.Get()
                                      : CollectableManager::Instance().DefaultCollectableTarget(m_CollectableType);
    const SendAnimData& style =
        m_IsOverrideAnimData ? m_OverrideAnimData : GameConfig::Instance().HUD.CollectableData.SendStyle(m_SenderType);
    send(m_CollectableType, m_CollectableAmount, style, i_SpawnRectTransform, counter, std::move(i_CompleteCallback));
}

// For 25 sent as icons of 10 and 15, the label reads 15, then 0.
void CollectableSender::onIconSent(int i_Unsent) {
    if (m_IsDecreaseSendAmount && m_Text) m_Text->SetFormatText(i_Unsent);
}

} // namespace Cellblock
