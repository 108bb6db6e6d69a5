/*
 * Runs the arcade game from the menu to the score, joining the display, the player's spot and the
 * spawner through their events. `ShowMenu` opens the menu, `playCallback` starts a game, landed
 * strikes change the score or the hearts, and `gameOver` leads through two delays back to the
 * menu. `m_StateV1` decides which callbacks act, so a tap or a strike that comes after the end of
 * a game changes nothing.
 */
#include "hub/arcade/ArcadeMachineRoot.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Display.h"
#include "engine/tween/Tweens.h"
#include "hub/arcade/ArcadeMachineEnemy.h"
#include "hub/arcade/ArcadeMachineEnemySpawner.h"
#include "hub/arcade/ArcadeMachineHitEffect.h"
#include "hub/arcade/ArcadeMachineHitText.h"
#include "hub/arcade/ArcadeMachineMainScreen.h"
#include "hub/arcade/ArcadeMachinePlayerController.h"
#include "services/ads/AdsManager.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

Vec3 hitPosition(const Animator& i_Striker, ArcadeMachineFighterController::eHitType i_Type) {
    using enum ArcadeMachineFighterController::eHitType;
    switch (i_Type) {
    case HandLeft: return i_Striker.Bone(eBone::LeftHand)->Position();
    case HandRight: return i_Striker.Bone(eBone::RightHand)->Position();
    case LegLeft: return i_Striker.Bone(eBone::LeftFoot)->Position();
    case LegRight: return i_Striker.Bone(eBone::RightFoot)->Position();
    }
    // Reached when the clip's number is no enumerator, such as 9; the word then appears at the
    // striker's own position.
    return i_Striker.Object().Position();
}

} // namespace

void ArcadeMachineRoot::SetState(eState i_State) {
    m_StateV1 = i_State;
    // Set before the listeners are told, so the play buttons already match the new state when they
    // react.
    m_ArcadeMachineMainScreen->SetCanPlay(i_State == eState::Menu);
    OnStateUpdated.Raise(*this, i_State);
    // The other states leave the banner alone, so what the menu has hidden is not brought back
    // here during a game.
    if (i_State == eState::Wait) AdsManager::Instance().ShowBanner();
    if (i_State == eState::Menu) AdsManager::Instance().HideBanner();
}

void ArcadeMachineRoot::ShowMenu() {
    m_Camera->SetActive(true);
    SetState(eState::Menu);
    m_ArcadeMachineMainScreen->ShowMenuScreen();
}

void ArcadeMachineRoot::OnEnable() {
    Listen(m_PlayerController->OnCreatedHit, &ArcadeMachineRoot::playerHitCallback);
    // This event is shared by all enemies, so one listener covers every wave without knowing its
    // members.
    Listen(ArcadeMachineEnemy::OnCreatedHit, &ArcadeMachineRoot::enemyHitCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &ArcadeMachineRoot::tapDownCallback);
    Listen(m_ArcadeMachineMainScreen->OnDownExit, &ArcadeMachineRoot::exitCallback);
    Listen(m_ArcadeMachineMainScreen->OnDownPlay, &ArcadeMachineRoot::playCallback);
}

void ArcadeMachineRoot::showHitText(const Animator& i_Striker, const AnimationEventData& i_Event) {
    const Pose pose{hitPosition(i_Striker, i_Event.HitType), Object().Rotation()};
    Instantiate(m_PrefabsData.HitText, &Object(), pose).Object().SetActive(true);
}

void ArcadeMachineRoot::gameOver() {
    m_ArcadeMachineEnemySpawner->StopSpawnAndWave();
    // `exitCallback` does nothing in this state or in `Completed`, so the player cannot leave
    // while the score is awaited or shown.
    SetState(eState::GameOver);
    Tweens::After(*this, m_GameOverData.DelayToScore, &ArcadeMachineRoot::showScore);
}

void ArcadeMachineRoot::showScore() {
    m_ArcadeMachineMainScreen->ShowGameOver(m_Score);
    Tweens::After(*this, m_GameOverData.TimeScore, [this] {
        // Lasts just long enough for the listeners of `OnStateUpdated` to hear it, as `ShowMenu`
        // moves on to `Menu` at once.
        SetState(eState::Completed);
        ShowMenu();
    });
}

void ArcadeMachineRoot::playCallback() {
    // After a video this may come late, when the state has already changed; a game starts from the
    // menu alone.
    if (m_StateV1 != eState::Menu) return;
    SetState(eState::Game);
    m_Score = 0;
    // The enemies of the last game were only stopped, and are still standing until now.
    m_ArcadeMachineEnemySpawner->Clear();
    m_PlayerController->Init();
    // Comes after `Init`, which restores the health that is read here; the display opens with 3
    // hearts.
    m_ArcadeMachineMainScreen->ShowGameScreen(m_PlayerController->HealthCount());
    Tweens::After(*this, m_DelayToSpawnEnemy, [this] {
        // The player may have left during the delay, and then no wave must start.
        if (m_StateV1 == eState::Game) m_ArcadeMachineEnemySpawner->StartSpawn();
    });
}

void ArcadeMachineRoot::exitCallback() {
    // Read before `SetState` overwrites it, since the steps below differ for a game and for the
    // menu.
    const bool wasPlaying = m_StateV1 == eState::Game;
    if (!wasPlaying && m_StateV1 != eState::Menu) return;

    SetState(eState::Wait);
    if (wasPlaying) m_ArcadeMachineEnemySpawner->StopSpawnAndWave();
    OnExit.Raise();
    if (wasPlaying) {
        ShowMenu(); // what an idle cabinet shows; the score is dropped
        // `ShowMenu` has just set `Menu`, in which the play buttons take payment, so the cabinet
        // is put back to waiting.
        SetState(eState::Wait);
    }
    // Stays last because `ShowMenu` turns the camera on.
    m_Camera->SetActive(false);
}

void ArcadeMachineRoot::tapDownCallback(Vec2 i_Position) {
    if (m_StateV1 != eState::Game) return;
    // On a display 1080 wide the middle is 540: a tap at x 539 strikes left, one at 540 strikes
    // right.
    const bool isLeft = i_Position.x < float(Display::Width() / 2);
    (isLeft ? m_ButtonsData.Left : m_ButtonsData.Right)->SetTrigger("Press");
    m_PlayerController->CreateHit(isLeft);
}

void ArcadeMachineRoot::playerHitCallback(ArcadeMachinePlayerController& i_Player, const AnimationEventData& i_Event) {
    if (m_StateV1 != eState::Game) return;
    const Vec3 direction = i_Player.IsLeft() ? -Object().Right() : Object().Right();
    const int count = m_ArcadeMachineEnemySpawner->PlayerHit(i_Player, i_Event, direction);
    // A miss gives no haptics, score or word, while a strike that hits two enemies adds 2 to the
    // score.
    if (count == 0) return;

    m_HapticsData.PlayerHit.Haptic();
    m_Score += count;
    m_ArcadeMachineMainScreen->SetScore(m_Score);
    showHitText(*i_Player.Animator(), i_Event);
}

void ArcadeMachineRoot::enemyHitCallback(ArcadeMachineEnemy& i_Enemy, const AnimationEventData& i_Event) {
    if (m_StateV1 != eState::Game) return;
    // The push runs from the enemy towards the player: one at x -1 stands on the left and pushes
    // to the right.
    const Vec3 direction = i_Enemy.Object().LocalPosition().x <= 0 ? Object().Right() : -Object().Right();
    // A hit refused during the short invulnerability costs no heart and shows no effect.
    if (!m_PlayerController->GetHit(direction)) return;

    m_ArcadeMachineHitEffect->StartEffect();
    m_ArcadeMachineMainScreen->SetHeartCount(m_PlayerController->HealthCount());
    showHitText(*i_Enemy.Animator(), i_Event);
    m_HapticsData.EnemyHit.Haptic();
    // Follows the update of the hearts, so the display shows none left during the delay before the
    // score.
    if (m_PlayerController->IsDie()) gameOver();
}

} // namespace Cellblock
