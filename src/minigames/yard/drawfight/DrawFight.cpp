/*
 * Runs the fight as a chain of steps, each started by the end of the one before: the hint closes,
 * the player reaches the marker and is walked to his spot, he kicks the bottle, the rival walks
 * over, and the tutorial opens. Closing it starts the rival's attacks and picks the first gesture.
 * From there a drawn shape only starts a punch; the damage is dealt when the punch's animation
 * event reaches hitCreatedCallback, which also ends the fight. Reaching the tutorial stores a
 * checkpoint, and OnStart reads it to go straight there.
 */
#include "minigames/yard/drawfight/DrawFight.h"

#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/cameras/UniversalMainCameraController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/drawfight/CharacterDrawFight.h"
#include "minigames/yard/drawfight/DrawGestureControllerFight.h"
#include "minigames/yard/drawfight/KickBottle.h"
#include "minigames/yard/drawfight/Screen_DrawFight.h"
#include "minigames/yard/drawfight/YardCrowdController.h"
#include "ui/input/ButtonGestureInput.h"

namespace Cellblock {
namespace {

constexpr float k_TurnTime = 0.35f; ///< seconds for the player to face the rival

} // namespace

Template<> DrawFight::GetHitEffectData::GetPrefab() const {
    return m_Prefabs.empty() ? Template<>() : m_Prefabs[Random::Range(0, int(m_Prefabs.size()))];
}

Quat DrawFight::GetHitEffectData::GetRandomRotation() const {
    // Drawn into variables first, because C++ doesn't fix the order in which a call's arguments
    // are evaluated.
    const float x = m_AngleRange.Value(), y = m_AngleRange.Value(), z = m_AngleRange.Value();
    return Euler(x, y, z);
}

void DrawFight::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_DrawFight::OnTutorialClosed, &DrawFight::tutorialClosedCallback);
    Listen(Screen_MiniGameBase::OnHintClosed, &DrawFight::hintClosedCallback);
    Listen(ButtonGestureInput::GestureListeners, &DrawFight::gestureCallback);
    // Both fighters report to the same callback, which tells them apart by the one that raised the
    // event.
    Listen(PlayerFighter().OnHitCreated, &DrawFight::hitCreatedCallback);
    Listen(EnemyFighter().OnHitCreated, &DrawFight::hitCreatedCallback);
    Listen(PlayerFighter().OnKickBottleCreated, &DrawFight::kickBottleCallback);
    if (m_Marker && m_Marker->Trigger())
        Listen(m_Marker->Trigger()->OnTriggerUpdated, &DrawFight::markerUpdatedCallback);
}

void DrawFight::OnStart() {
    MiniGameBase::OnStart();
    // The early return matters: the player's input must stay off and the camera must not start
    // following him when the walk is skipped.
    if (s_LastCheckPoint == eCheckPoint::CheckPoint_01) {
        StartRoutine(resumeAtFight());
        return;
    }
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    CameraRoot().StartFollowToPlayer(*m_UniversalMainCameraController->DefaultCamera, true);
}

void DrawFight::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == eStateProgression::GotoMarker)
        m_PlayerData.PlayerMoveController->Object().SetPosition(m_Marker->Object().Position());
}

void DrawFight::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    // Stored before the event goes out, so listeners already see it. A loss after this point
    // resumes at the fight.
    if (i_Progression == eStateProgression::FightTutorial) s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void DrawFight::facePlayerToEnemy(float i_Time) {
    // Half a turn from the rival's own heading: if he faces 90 degrees, the player faces 270.
    // Positions play no part, so the rival has to be standing in his final pose before this is
    // called.
    const Quat facing = EnemyFighter().Object().Rotation() * Euler(0, 180, 0);
    SceneObject& player = PlayerFighter().Object();
    if (i_Time > 0) {
        Tweens::Rotate(player, facing, i_Time);
    } else {
        player.SetRotation(facing);
    }
}

void DrawFight::stopFollowers() const {
    for (const FollowPlayerData& follower : m_PlayerData.FollowPlayerDatas) follower.StopFollow();
}

Routine DrawFight::resumeAtFight() {
    m_PlayerData.PlayerMoveController->SetInputWorks(false);
    m_Marker->Object().SetActive(false);
    m_Cameras.FightTutorial->Activate(true);
    // The rival is placed first because the player's facing is worked out from his rotation.
    EnemyFighter().Object().SetWorldPose(m_StartFightData.EnemyPosition->WorldPose());
    PlayerFighter().Object().SetPosition(m_Marker->Target()->Position());
    facePlayerToEnemy(0);
    m_KickBottleData.KickBottle->Object().SetActive(false);
    // The poses are set at once, but the states wait for the end of the next frame, so anything
    // that starts listening in between still hears them.
    co_await NextFrame{};
    co_await EndOfFrame{};
    SetState(eState::Playing);
    EnemyFighter().StartFight();
    PlayerFighter().StartFight();
    m_YardCrowdController->StartClaps();
    setStateProgression(eStateProgression::FightTutorial);
    stopFollowers();
}

void DrawFight::hintClosedCallback() {
    SetState(eState::Playing);
    setStateProgression(eStateProgression::GotoMarker);
}

void DrawFight::markerUpdatedCallback() {
    // The trigger may report again, or before the hint is closed; only the first report in
    // GotoMarker may start the walk.
    if (m_StateProgression != eStateProgression::GotoMarker) return;
    m_PlayerData.PlayerMoveController->SetInputWorks(false);
    m_Marker->Hide();
    setStateProgression(eStateProgression::AnimationMarker);
    m_PlayerData.PlayerMoveController->StartMove(m_Marker->Target(), true, Bound(*this, &DrawFight::arrivedCallback),
                                                 false);
}

void DrawFight::arrivedCallback() {
    setStateProgression(eStateProgression::PrepareToFight);
    // This only starts the kick's animation. The bottle flies, and the rival sets out, when
    // kickBottleCallback hears the animation's event.
    Tweens::After(*this, m_KickBottleData.DelayToKick, [this] {
        if (m_PlayerData.CharacterDrawFight) PlayerFighter().StartKickBottle();
    });
}

void DrawFight::kickBottleCallback() {
    m_KickBottleData.KickBottle->StartKickAnimation();
    Tweens::After(*this, m_StartFightData.DelayToStartMove, [this] {
        m_EnemyData.MoveController->StartMove(m_StartFightData.EnemyPosition, true,
                                              Bound(*this, &DrawFight::enemyArrivedCallback), false);
    });
}

void DrawFight::enemyArrivedCallback() {
    EnemyFighter().StartYelling();
    facePlayerToEnemy(k_TurnTime);
    stopFollowers();
    Tweens::After(*this, m_StartFightData.DelayToStartFight, &DrawFight::startFight);
}

void DrawFight::startFight() {
    EnemyFighter().StartFight();
    PlayerFighter().StartFight();
    m_YardCrowdController->StartClaps();
    // The tutorial state is handed over as a callback, not set here, so it isn't entered until the
    // camera call runs it.
    activateCamera(m_Cameras.FightTutorial, [this] { setStateProgression(eStateProgression::FightTutorial); });
}

void DrawFight::tutorialClosedCallback() {
    // A second closing is ignored; it would restart the rival's attack delay and swap the gesture
    // in the middle of the fight.
    if (m_StateProgression != eStateProgression::FightTutorial) return;
    m_Cameras.Fight->Activate();
    setStateProgression(eStateProgression::Fight);
    EnemyFighter().StartAI();
    EnemyFighter().ShowHealth();
    PlayerFighter().ShowHealth();
    m_DrawGestureControllerFight->InitNewGesture();
}

void DrawFight::gestureCallback(eGestureType i_Gesture) {
    if (PlayerFighter().IsDie() || EnemyFighter().IsDie()) return;
    if (i_Gesture == m_DrawGestureControllerFight->CurrentGesture()) {
        // The verdict goes out before the next gesture is picked, so its listeners can still read
        // the gesture it was about.
        m_DrawGestureControllerFight->SendEventGestureResult(true);
        m_DrawGestureControllerFight->InitNewGesture();
        PlayerFighter().StartCreateHitAnimation();
    } else {
        m_DrawGestureControllerFight->SendEventGestureResult(false);
        // A wrong shape keeps the current gesture, so the player tries the same one again while
        // the rival punches.
        EnemyFighter().StartCreateHitAnimation();
    }
}

void DrawFight::hitCreatedCallback(CharacterDrawFight& i_Attacker) {
    CharacterDrawFight* defender = &i_Attacker == &PlayerFighter()  ? &EnemyFighter()
                                   : &i_Attacker == &EnemyFighter() ? &PlayerFighter()
                                                                    : nullptr;
    // A fighter that is neither of the two is ignored.
    if (!defender) return;
    // Once either is down the fight is over: a punch still on its way lands on nobody.
    if (PlayerFighter().IsDie() || EnemyFighter().IsDie()) return;

    if (const Template<> effect = m_GetHitEffectData.GetPrefab()) {
        const SceneObject& anchor = *defender->m_CharacterBase->Skin()->DrawFightHitEffect;
        // The random turn is applied on top of the anchor's rotation, so repeated punches at the
        // same spot look different.
        const Pose pose{anchor.Position(), anchor.Rotation() * m_GetHitEffectData.GetRandomRotation()};
        Instantiate(effect, &Object(), pose).SetActive(true);
    }
    // Has to come before the check below, as it counts the blow: with 3 points of health, the
    // third punch makes IsDie true here.
    defender->StartGetHitAnimation();
    if (defender->IsDie()) {
        // Needed when the rival wins as well: he is still standing, so his own updates would go on
        // starting punches.
        EnemyFighter().StopAI();
        setStateProgression(eStateProgression::Completed);
        i_Attacker.StartVictoryAnimation();
        m_Cameras.Completed->Activate();
        if (defender == &PlayerFighter()) {
            // The result is delayed, while the progression is already Completed, which leaves time
            // for the fall and the cheer.
            setState(eState::Fail, m_DelayToFail);
        } else {
            setState(eState::Completed, m_DelayToWin);
        }
    }
    if (defender == &PlayerFighter()) OnPlayerGetHit.Raise(*this, *defender);
}

} // namespace Cellblock
