/*
 * Switches the cabinet's panels and turns taps into two events, leave and play. A tap reaches
 * `tapDownCallback`, which casts a ray from the camera and offers each collider on it to `press`
 * until one belongs to a working button. `press` sees to the payment, in coins or by a video,
 * before `OnDownPlay` is raised. The methods that open a panel hide all four first, which keeps a
 * single one open.
 */
#include "hub/arcade/ArcadeMachineMainScreen.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/Bound.h"
#include "hub/arcade/ArcadeMachineButton.h"
#include "hub/arcade/ArcadeMachineHealthIcon.h"
#include "services/ads/AdsManager.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {
namespace {

constexpr float k_TapRange = 5; ///< metres from the camera

const SettingsData::ArcadeMachineData& settings() {
    return GameConfig::Instance().Settings.ArcadeMachine;
}

} // namespace

void ArcadeMachineMainScreen::ShowMenuScreen() {
    hideAll();
    if (!settings().IsOpen()) {
        m_ScreenReachDay5.Show();
        return;
    }
    m_ScreenMainMenuData.Show();
    // Having exactly the price is enough. One of the two play buttons is shown, and the other
    // hidden.
    const bool canAfford = StorageManager::Instance().CoinsAmount() >= settings().Cost;
    m_ScreenMainMenuData.PlayCoin->Object().SetActive(canAfford);
    m_ScreenMainMenuData.PlayRV->Object().SetActive(!canAfford);
}

void ArcadeMachineMainScreen::ShowGameScreen(int i_HeartCount) {
    hideAll();
    m_ScreenGameplay.Show();
    SetScore(0);
    SetHeartCount(i_HeartCount);
}

void ArcadeMachineMainScreen::SetScore(int i_Score) {
    m_ScreenGameplay.Score->SetFormatText(i_Score);
}

void ArcadeMachineMainScreen::SetHeartCount(int i_Count) {
    m_ScreenGameplay.Heart->SetFormatText(i_Count);
    int index = 0;
    // With a count of 2 and three icons, positions 0 and 1 are below the count and show full, and
    // position 2 shows spent.
    for (const Ref<ArcadeMachineHealthIcon>& icon : m_ScreenGameplay.HealthIcons)
        icon->SetIsActiveHealth(index++ < i_Count);
}

void ArcadeMachineMainScreen::ShowGameOver(int i_Score) {
    hideAll();
    const ScreenGameOverData& panel = m_ScreenGameOverData;
    panel.Show();

    StorageManager& storage = StorageManager::Instance();
    // Equalling the record does not count: with 12 stored, a score of 12 shows the simple root and
    // 13 the other.
    const bool isRecord = storage.ArcadeMachineHightscore() < i_Score;
    panel.HightscoreRoot->SetActive(isRecord);
    panel.SimpleRoot->SetActive(!isRecord);
    // Must come before the texts are filled, as they read the stored value back and so show the
    // new record.
    if (isRecord) storage.SetArcadeMachineHightscore(i_Score);
    for (const Ref<FormattedText>& text : panel.Score) text->SetFormatText(i_Score);
    for (const Ref<FormattedText>& text : panel.Hightscore) text->SetFormatText(storage.ArcadeMachineHightscore());
}

void ArcadeMachineMainScreen::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, &ArcadeMachineMainScreen::tapDownCallback);
}

void ArcadeMachineMainScreen::hideAll() {
    m_ScreenReachDay5.Hide();
    m_ScreenMainMenuData.Hide();
    m_ScreenGameOverData.Hide();
    m_ScreenGameplay.Hide();
}

bool ArcadeMachineMainScreen::press(const Collider* i_Collider) {
    const auto is = [&](const Ref<ArcadeMachineButton>& i_Button) { return i_Collider == &*i_Button->Collider; };
    // Leaving works whatever `m_CanPlay` says; only the two ways to play depend on it.
    if (is(m_ScreenReachDay5.Exit) || is(m_ScreenMainMenuData.Exit) || is(m_ScreenGameplay.Exit)) {
        OnDownExit.Raise();
    } else if (m_CanPlay && is(m_ScreenMainMenuData.PlayCoin)) {
        StorageManager& storage = StorageManager::Instance();
        storage.SetCoinsAmount(storage.CoinsAmount() - settings().Cost);
        OnDownPlay.Raise();
    } else if (m_CanPlay && is(m_ScreenMainMenuData.PlayRV)) {
        // The tap counts as handled as soon as the video is asked for, but `OnDownPlay` waits for
        // the callback.
        AdsManager::Instance().ShowRewardVideo(GameConstants::eRVPlacement::ArcadeMachinePlay,
                                               Bound(*this, [this] { OnDownPlay.Raise(); }), {});
    } else {
        return false;
    }
    return true;
}

void ArcadeMachineMainScreen::tapDownCallback(Vec2 i_Position) {
    // The game over panel has no buttons, so no ray is cast while it is up.
    if (!m_ScreenMainMenuData.IsOpen() && !m_ScreenReachDay5.IsOpen() && !m_ScreenGameplay.IsOpen()) return;
    // Every hit is tried, so that a collider without a button does not block a button behind it.
    for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->ScreenPointToRay(i_Position), k_TapRange))
        if (press(hit.Collider)) return;
}

} // namespace Cellblock
