#pragma once

#include "framework/collectables/CollectableSenderBase.h"

#include <string>

namespace Cellblock {

class FormattedText;

/// On a reward panel: shows an amount, and flies it from its icon to the HUD's counter.
class CollectableSender final : public CollectableSenderBase {
public:
    Ref<FormattedText> m_Text; ///< shows the amount; may be none
    Ref<RectTransform> m_CollectableIcon; ///< where the icons start
    eCollectableType m_CollectableType = eCollectableType::Coin;
    std::string m_SenderType = "Default"; ///< the name of the style
    bool m_IsOverrideTarget = false;
    Ref<CollectableUpdater> m_OverrideTarget;
    bool m_IsOverrideAnimData = false;
    SendAnimData m_OverrideAnimData;
    bool m_IsDecreaseSendAmount = false; ///< the label counts down as icons leave
    int m_CollectableAmount = 0;

    eCollectableType CollectableType() const { return m_CollectableType; }
    /// Sets the amount to send, and shows it.
    void Set(int i_CollectableAmount);
    /// Calls back once, when the whole amount has been credited.
    void Send(Action i_CompleteCallback = {});
    void Send(RectTransform& i_SpawnRectTransform, Action i_CompleteCallback);

    /// The developer's try-out: sends the amount from the icon, with no callback.
    void sendTest() { Send(); }

private:
    void onIconSent(int i_Unsent) override;
};

} // namespace Cellblock
