/*
 * Runs the cross-promotion window: picks an advert and a slogan when enabled, plays the video and
 * opens the store page on a click. Level events drive it: a loaded level may show it, a started
 * level hides it, and losses and wins are counted in between. Closing it by hand switches from
 * showing at each load to waiting for the counters.
 */
#include "services/engagement/CrossPromoVid.h"

#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/Utils.h"

namespace Cellblock {
namespace {

constexpr float k_SlideTime = 0.25f; ///< seconds of real time

template <class T>
T anyOf(const std::vector<T>& i_List) {
    return GetItem(i_List, Random::Range(0, int(i_List.size())));
}

} // namespace

void CrossPromoVid::OnCreate() {
    ListenUntilDestroyed(m_CloseBtn->OnClick, &CrossPromoVid::closeWindow);
    m_GameManager = Scene::Find<GameManager>();
    // Without a GameManager the close button still works, but no level event shows, hides or
    // counts.
    if (!m_GameManager) return;
    ListenUntilDestroyed(GameManager::OnLevelStarted, [this] { Object().SetActive(false); });
    ListenUntilDestroyed(GameManager::OnLevelLoaded, &CrossPromoVid::levelLoadedCallback);
    // The counters must keep running while the window is hidden, since they decide when it
    // returns.
    ListenUntilDestroyed(GameManager::OnLevelFailedNoContinue, [this] { ++m_GameOverCounter; });
    ListenUntilDestroyed(GameManager::OnLevelCompleted, [this] { ++m_GameWonCounter; });
}

void CrossPromoVid::OnEnable() {
    m_CurrentAd = anyOf(m_AdConfigs);
    m_Promotext->SetText(anyOf(m_PromoTexts));
    m_VideoPlayer->SetUrl(m_CurrentAd.VideoClip);
    m_VideoPlayer->Play();
    Listen(m_PlayBtn->OnClick, &CrossPromoVid::openStorePage);
    Listen(m_VideoPlayer->Object().Require<Button>().OnClick, &CrossPromoVid::openStorePage);
}

void CrossPromoVid::OnStart() {
    if (!ShowOnFirstLaunch && StorageManager::Instance().IsFirstLaunch()) Object().SetActive(false);
}

void CrossPromoVid::levelLoadedCallback() {
    const bool isWelcome = !m_StartCounters && !StorageManager::Instance().IsFirstLaunch();
    // The counters are separate: with both limits at 3, two losses and two wins do not bring the
    // window back, but a third of either does.
    if (isWelcome || m_GameOverCounter >= ShowGameOverCountdown || m_GameWonCounter >= ShowGameWonCountdown)
        showWindow();
}

void CrossPromoVid::showWindow() {
    m_GameOverCounter = m_GameWonCounter = 0;
    m_StartCounters = false;
    Object().SetActive(true);
    // A running slide is left alone, because reading the position midway would take a passing
    // point for the panel's resting place.
    if (m_Slide.IsAlive()) return;

    const Vec2 place = m_Parent->AnchoredPosition();
    // A panel resting at x = 200 starts at -200 and slides to 200.
    m_Parent->SetAnchoredPosition({-place.x, place.y});
    // A reset may kill the slide, and the next one starts from wherever the panel is.
    const auto settle = [panel = m_Parent, place] { panel->SetAnchoredPosition(place); };
    m_Slide = Tweens::MoveAnchoredX(*m_Parent, place.x, k_SlideTime).RealTime().Id(*m_Parent).OnKill(settle);
}

void CrossPromoVid::closeWindow() {
    m_GameOverCounter = m_GameWonCounter = 0;
    m_StartCounters = true;
    Object().SetActive(false);
}

void CrossPromoVid::openStorePage() {
    Utils::OpenCrossPromoUrlStore(m_CurrentAd.AndroidAppID, m_CurrentAd.IOSAppID);
}

} // namespace Cellblock
