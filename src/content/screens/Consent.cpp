/*
 * Lays out the consent card over a dimmed background and connects its texts and buttons to
 * Screen_GDPR. The object is switched off first and left so: showing it is up to other code. Only
 * the layout is decided here, while the screen component receives a reference to each text and
 * button it works with.
 */
#include "content/screens/Consent.h"

#include "content/kit/Widgets.h"
#include "engine/ui/CanvasGroup.h"
#include "services/engagement/Screen_GDPR.h"

namespace Cellblock {

void BuildConsentScreen(SceneObject& i_Screen) {
    i_Screen.SetActive(false);
    auto& screen = i_Screen.Add<Screen_GDPR>();
    screen.m_CanvasGroup = i_Screen.Add<CanvasGroup>();
    AddDimmer(i_Screen, 0.8f);

    Image& card = AddCard(i_Screen, "Card", At::Centre().Sized(900, 1140));
    AddIcon(card, "📜", At::Top(150).Sized(180));
    screen.m_TitleText = AddText(card, "", At::Top(320), 66);
    screen.m_TermsOfServiceButton =
        AddButton(card, "TermsOfServiceButton", "", At::Top(480).Sized(660, 130), eButtonLook::Neutral);
    screen.m_PrivacyPolicyButton =
        AddButton(card, "PrivacyPolicyButton", "", At::Top(635).Sized(660, 130), eButtonLook::Neutral);
    screen.m_AgreeConditionText = AddText(card, "", At::Bottom(335).Sized(800, 120), 44);
    screen.m_AcceptButton = AddButton(card, "AcceptButton", "", At::Bottom(160));

    // The link and accept texts are the buttons' own labels, so the buttons must exist before
    // these lines.
    screen.m_TermsOfServiceLinkText = LabelOf(*screen.m_TermsOfServiceButton);
    screen.m_PrivacyPolicyLinkText = LabelOf(*screen.m_PrivacyPolicyButton);
    screen.m_AcceptButtonText = LabelOf(*screen.m_AcceptButton);
    screen.m_TermsOfServiceLinkText->SetFontSize(54);
    screen.m_PrivacyPolicyLinkText->SetFontSize(54);
}

} // namespace Cellblock
