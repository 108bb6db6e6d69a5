/*
 * Asks a yes-or-no question and hands the answer to a callback. Open stores the callback before
 * activating the root, and OnEnable then rearms the buttons and times the "no" button. OfferVideo
 * builds on this to put a question before a rewarded video.
 */
#include "hub/welcome/PopupYesNo.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

float PopupYesNo::NoShowData::Delay() const {
    // Any negative value means no wait. A delay of 0 still counts as a delay: the button starts
    // hidden and the tween brings it in.
    if (!UseDelayToShow) return -1;
    return ShowTimeDelay() ? m_TimeDelay : GameConfig::Instance().Menus.TimeToShowNoThanks;
}

std::string PopupYesNo::Title() const {
    return m_Title ? m_Title->Text() : "";
}

void PopupYesNo::SetTitle(std::string i_Title) {
    if (m_Title) m_Title->SetText(std::move(i_Title));
}

std::string PopupYesNo::RVText() const {
    return m_RVText ? m_RVText->Text() : "";
}

void PopupYesNo::SetRVText(std::string i_Text) {
    if (m_RVText) m_RVText->SetText(std::move(i_Text));
}

void PopupYesNo::Open(std::function<void(bool)> i_Result) {
    m_ResultEvent = std::move(i_Result);
    m_Root->Object().SetActive(true);
}

void PopupYesNo::OfferVideo(std::string i_Title, std::string i_RVText, GameConstants::eRVPlacement i_Placement,
                            Action i_OnWatched, Ref<MenuObject> i_PanelToHide) {
    SetTitle(std::move(i_Title));
    SetRVText(std::move(i_RVText));
    if (i_PanelToHide) i_PanelToHide->StartHideAnimation();
    Open([=](bool i_IsYes) {
        // The panel comes back on either answer, and before the video is asked for.
        if (i_PanelToHide) i_PanelToHide->StartShowAnimation();
        if (i_IsYes) AdsManager::Instance().ShowRewardVideo(i_Placement, i_OnWatched, {});
    });
}

void PopupYesNo::OnEnable() {
    Listen(m_Yes->OnClick, [this] { answer(true); });
    Listen(m_No->OnClick, [this] { answer(false); });
    // A timer left from an earlier showing could otherwise bring in the "no" button too early.
    m_NoThanksShowTween.Kill();
    m_IsInputWorks = true;
    m_Yes->Object().SetActive(true);
    const float delay = m_NoShowData.Delay();
    m_No->Object().SetActive(delay < 0);
    if (delay >= 0) m_NoThanksShowTween = Tweens::After(*this, delay, [this] { m_No->Object().SetActive(true); });
}

void PopupYesNo::answer(bool i_IsYes) {
    // The first click clears the flag, so further clicks while the popup is fading out do nothing.
    if (!std::exchange(m_IsInputWorks, false)) return;
    // Calling a copy keeps the function alive even if it calls Open and replaces the stored one.
    if (const auto result = m_ResultEvent) result(i_IsYes);
    m_Root->StartHideAnimationAndDisable();
}

} // namespace Cellblock
