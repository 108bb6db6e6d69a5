#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class ClaimPanel;
class FormattedText;

/// Pays for a won side mission, plainly or multiplied by a video.
class Screen_MiniGameYellowVictory final : public Screen_MiniGameBase {
public:
    /// The last coin has arrived, and the screen is about to close.
    static inline Global<Event<>> OnClaimCompleted;

    Ref<Button> m_ClaimSimple;
    Ref<Button> m_ClaimRV;
    Ref<ClaimPanel> m_SimpleClaimPanel;
    Ref<ClaimPanel> m_RVClaimPanel;
    Ref<FormattedText> m_CollectRVMultText;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void downClaimSimple();
    void downClaimRV();
    void claim(int i_Amount, ClaimPanel& i_Panel);

    bool m_InputWorks = false;
    Tween m_LateButton;
};

} // namespace Cellblock
