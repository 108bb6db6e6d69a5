#include "services/engagement/Screen_GDPR.h"

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {
namespace {

constexpr std::string_view k_ScreenName = "Screen_GDPR";

const GDPRData& settings() {
    return GameConfig::Instance().Menus.GDPR;
}

} // namespace

void Screen_GDPR::OpenGDPRScreen() {
    MenuManager::Instance().OpenMenuScreen(k_ScreenName);
}

void Screen_GDPR::ToggleGDPRScreen() {
    if (MenuManager::Instance().IsScreenOpened(k_ScreenName))
        MenuManager::Instance().CloseMenuScreen(k_ScreenName);
    else
        OpenGDPRScreen();
}

void Screen_GDPR::OnEnable() {
    Listen(m_AcceptButton->OnClick, &Screen_GDPR::acceptCallback);
    Listen(m_TermsOfServiceButton->OnClick, [] { Device::OpenUrl(settings().TermsOfServiceURL); });
    Listen(m_PrivacyPolicyButton->OnClick, [] { Device::OpenUrl(settings().PrivacyPolicyURL); });
}

void Screen_GDPR::Open() {
    MenuScreenBase::Open();
    m_CanvasGroup->SetAlpha(0);
    Tweens::Fade(*m_CanvasGroup, 1, k_ShowDuration).Ease(eEase::OutQuad).RealTime();

    const GDPRData::TextData& text = settings().Text;
    m_TitleText->SetText(text.TitleText);
    m_PrivacyPolicyLinkText->SetText(text.PrivacyPolicyLinkText);
    m_TermsOfServiceLinkText->SetText(text.TermsOfServiceLinkText);
    m_AgreeConditionText->SetText(text.AgreeConditionText);
    m_AcceptButtonText->SetText(text.AcceptButtonText);
}

void Screen_GDPR::acceptCallback() {
    StorageManager::Instance().SetIsGDPRConsentGiven(true);
    Close();
    OnAcceptButtonPressed.Raise();
}

} // namespace Cellblock
