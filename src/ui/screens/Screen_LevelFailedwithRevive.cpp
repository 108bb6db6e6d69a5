/*
 * Gives the player a limited time to continue a failed level. Enabling the screen starts a ring
 * that empties and a timer for the decline button. The ring running out and a press on decline
 * both end in `GameOver`, while a watched video ends in `ReviveSuccess`; each of these clears
 * `m_CanClickButtons` and closes the screen. `ReviveOpener` does the opening, from an object of
 * its own.
 */
#include "ui/screens/Screen_LevelFailedwithRevive.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/util/Bound.h"
#include "framework/widgets/ExtendedButton.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/RewardFlow.h"

namespace Cellblock {

const MenuVariablesEditor& Screen_LevelFailedwithRevive::m_MenuVars() {
    return GameConfig::Instance().Menus;
}

void Screen_LevelFailedwithRevive::OnEnable() {
    MenuScreenBase::OnEnable();
    // Sampled once per opening; the click handler asks again, since the answer may have changed.
    m_Revive->SetInteractable(AdsManager::Instance().IsRewardVideoLoaded());
    Listen(m_Revive->OnClick, &Screen_LevelFailedwithRevive::OnReviveRvButton);
    Listen(m_NoThanks->OnClick, &Screen_LevelFailedwithRevive::OnNoThanksButtons);

    m_NoThanks->Object().SetActive(false);
    m_LateButton = Tweens::After(*this, TimeToShowNoThanks(), [this] { m_NoThanks->Object().SetActive(true); });

    m_RVCircle->SetFillAmount(1);
    // Linear, so the ring shows the true share of time left: with 5 seconds allowed, it stands at
    // half after 2.5.
    m_CircleTween = Tweens::Fill(*m_RVCircle, 0, m_MenuVars().TimeToAllowRevive)
                        .Ease(eEase::Linear)
                        .OnComplete(*this, &Screen_LevelFailedwithRevive::GameOver);
    m_CanClickButtons = true;
}

void Screen_LevelFailedwithRevive::OnDisable() {
    MenuScreenBase::OnDisable();
    // A countdown left running could still call `GameOver` after the player has been revived.
    m_CircleTween.Kill();
    m_LateButton.Kill();
}

void Screen_LevelFailedwithRevive::OnReviveRvButton() {
    if (!m_CanClickButtons || !AdsManager::Instance().IsRewardVideoLoaded()) return;
    m_CircleTween.Pause(); // first, since a video may fail within the request
    const eRewardVideoCallResult result = AdsManager::Instance().ShowRewardVideo(
        Bound(*this, &Screen_LevelFailedwithRevive::ReviveSuccess),
        Bound(*this, &Screen_LevelFailedwithRevive::ReviveFailed), "LevelFailedRevive_ReviveRV");
    if (result != eRewardVideoCallResult::Success) ReviveFailed(); // a refusal calls neither back
}

void Screen_LevelFailedwithRevive::OnNoThanksButtons() {
    if (m_CanClickButtons) GameOver();
}

void Screen_LevelFailedwithRevive::ReviveSuccess() {
    m_CanClickButtons = false;
    GameManager::Instance().LevelContinue();
    Close();
}

void Screen_LevelFailedwithRevive::ReviveFailed() {
    // The countdown goes on from where the request paused it, so a failed video neither costs time
    // nor wins any.
    m_CircleTween.Resume();
}

void Screen_LevelFailedwithRevive::GameOver() {
    m_CanClickButtons = false;
    GameManager::Instance().GameOver(true);
    Close();
}

void ReviveOpener::OnEnable() {
    Listen(GameManager::OnLevelFailed, [] { MenuManager::Instance().OpenMenuScreen("Screen_LevelFailedwithRevive"); });
}

} // namespace Cellblock
