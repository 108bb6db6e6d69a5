#pragma once

#include "framework/screens/MenuScreenBase.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
} // namespace Engine

namespace Cellblock {

/// Asks the player, once, to accept the terms of service and the privacy policy.
class Screen_GDPR final : public MenuScreenBase {
public:
    static inline Global<Event<>> OnAcceptButtonPressed;

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Label> m_TitleText, m_TermsOfServiceLinkText, m_PrivacyPolicyLinkText, m_AgreeConditionText, m_AcceptButtonText;
    Ref<Button> m_TermsOfServiceButton, m_PrivacyPolicyButton, m_AcceptButton;

    void Open() override;

    // Neither does anything unless the screen is registered.
    static void OpenGDPRScreen();
    static void ToggleGDPRScreen();

protected:
    void OnEnable() override;

private:
    static constexpr float k_ShowDuration = 0.3f; ///< seconds

    void acceptCallback();
};

} // namespace Cellblock
