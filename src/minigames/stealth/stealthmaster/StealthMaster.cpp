/*
 * Runs the level from introduction to win or loss, moving through eStateProgression and telling
 * listeners of each step. OnStart reads the stored count of finished stages: a first start plays
 * the introduction, whose panels lead on through onInfoScreenClosed, while a stored stage is
 * resumed directly. bossAreaTriggered saves the count and joins one stage to the next; bossKilled
 * and onTriggerEnemyArea end the run. The count goes back to -1 after a win or a return to the
 * yard.
 */
#include "minigames/stealth/stealthmaster/StealthMaster.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameManager.h"
#include "framework/screens/MenuManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"
#include "ui/screens/Screen_MiniGameBase.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"
#include "ui/screens/Screen_MiniGameYellowVictory.h"

namespace Cellblock {

namespace {

using enum StealthMaster::eStateProgression;
using eDieType = CharacterStealthMasterEnemy::eDieType;

constexpr float k_FailTextSeconds = 99; ///< the fail text stays until the yard is back

StorageManager& storage() {
    return StorageManager::Instance();
}

/// The step of each stage, by the number of stages finished before it.
constexpr StealthMaster::eStateProgression k_Stages[] = {MiniGame_1, MiniGame_2, MiniGame_3, MiniGame_4};
// Indexed like k_Stages: 2 finished stages give MiniGame_3 and the camera of stage 3.
constexpr StealthMaster::eCameraType k_StageCameras[] = {
    StealthMaster::eCameraType::Minigame_1, StealthMaster::eCameraType::Minigame_2,
    StealthMaster::eCameraType::Minigame_3, StealthMaster::eCameraType::Minigame_4};

} // namespace

// Counts from 0, so 0 is m_Stage1Enemies; an index outside 0 to 3 is clamped to the nearest stage.
const std::vector<Ref<CharacterStealthMasterEnemy>>& StealthMaster::StageEnemies(int i_Stage) const {
    const std::vector<Ref<CharacterStealthMasterEnemy>>* stages[] = {&m_Stage1Enemies, &m_Stage2Enemies,
                                                                     &m_Stage3Enemies, &m_Stage4Enemies};
    return *stages[std::clamp(i_Stage, 0, 3)];
}

void StealthMaster::OnEnable() {
    MiniGameBase::OnEnable();
    Listen(Screen_MiniGameYellowVictory::OnClaimCompleted, &StealthMaster::claimCompletedCallback);
    Listen(Screen_MiniGameBase::OnInfoScreenClosed, &StealthMaster::onInfoScreenClosed);
    Listen(StealthMasterEnemyViewArea::OnTrigger, &StealthMaster::onTriggerEnemyArea);
    Listen(StealthMasterBoss::OnKilled, &StealthMaster::bossKilled);
    Listen(StealthMasterBossArea::OnTrigger, &StealthMaster::bossAreaTriggered);
}

void StealthMaster::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    const auto activate = [this](int i_Stage) {
        for (const Ref<CharacterStealthMasterEnemy>& enemy : StageEnemies(i_Stage))
            if (enemy) enemy->ActivateEnemy();
    };
    const auto show = [](const Ref<SceneObject>& i_Block) {
        if (i_Block) i_Block->SetActive(true);
    };
    switch (i_Progression) {
    case MiniGame_1:
        // OnStart skips the introduction once this is set; resetGameAndLoadYard puts NoCheckPoint
        // back.
        s_LastCheckPoint = eCheckPoint::CheckPoint_01;
        activate(0);
        break;
    case MiniGame_2:
        activate(1);
        show(m_BlocksData.Block01);
        break;
    case MiniGame_3:
        activate(2);
        show(m_BlocksData.Block02);
        break;
    case MiniGame_4:
        activate(3);
        show(m_BlocksData.Block03);
        break;
    default: break;
    }
    // Raised last, so listeners find the guards activated, the block shown and m_StateProgression
    // already set.
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

// The list has to keep the order of eCameraType, whose value is the index. The whole list goes off
// before one goes on, so a missing camera leaves none of them active.
void StealthMaster::activateCamera(eCameraType i_Type) {
    const Ref<VirtualCamera> cameras[] = {m_ShowBossCamera, m_Minigame_1,          m_From_1_to_2, m_Minigame_2,
                                          m_From_2_to_3,    m_Minigame_3,          m_From_3_to_4, m_Minigame_4,
                                          m_BossKillCamera, m_SilentMoveAwayCamera};
    for (const Ref<VirtualCamera>& camera : cameras)
        if (camera) camera->Object().SetActive(false);
    if (const Ref<VirtualCamera>& camera = cameras[int(i_Type)]) camera->Object().SetActive(true);
}

void StealthMaster::setInput(bool i_IsOn) {
    m_PlayerMoveController->SetInputWorks(i_IsOn);
}

void StealthMaster::OnStart() {
    MiniGameBase::OnStart();
    setInput(false);
    const int stored = storage().StealthMasterCompletedStage();
    if (m_IsShowTutorial && s_LastCheckPoint == eCheckPoint::NoCheckPoint && stored == -1) {
        m_Boss->StartFromPoint(0);
        activateCamera(eCameraType::Minigame_1);
        // Stored before the introduction has played: a restart during it resumes at stage 1
        // without the panels.
        storage().SetStealthMasterCompletedStage(0);
        StartRoutine(introduction());
    } else {
        setInput(true);
        if (stored == 0) m_Boss->StartFromPoint(0);
        if (stored >= 0 && stored <= 3) {
            activateCamera(k_StageCameras[stored]);
            setStateProgression(k_Stages[stored]);
            if (stored > 0) m_Boss->StartFromPoint(stored);
            // With 2 stored, MiniGame_3 begins, the boss starts from point 2, and the guards of
            // lists 0 and 1 are removed here.
            for (int stage = 0; stage < stored; ++stage)
                for (const Ref<CharacterStealthMasterEnemy>& enemy : StageEnemies(stage))
                    if (enemy) enemy->Die(Vec3(0), eDieType::CheckPointLoad);
        }
    }
    // Read again because the introduction branch has just written 0, so a first start also puts
    // the player at checkpoint 0.
    const int stage = storage().StealthMasterCompletedStage();
    if (stage >= 0 && stage < int(m_CheckPoints.size()) && m_CheckPoints[std::size_t(stage)])
        m_Player->Object().SetWorldPose(m_CheckPoints[std::size_t(stage)]->WorldPose());
}

Routine StealthMaster::introduction() {
    co_await Seconds(m_InitialDelay);
    setStateProgression(ShowBossMoveCamera);
    activateCamera(eCameraType::InitialShowBoss);
    co_await Seconds(m_DelayBeforeShowingKillBadGutScreen);
    setStateProgression(ShowBossInfoScreen);
}

Routine StealthMaster::dontGetCaught() {
    co_await Seconds(m_DelayBeforeShowingDontGetCaughtScreen);
    setStateProgression(DontGetCaughtInfoScreen);
}

// The same event serves both panels, and m_StateProgression tells them apart. The first leads to
// the second panel after a pause, the second starts stage 1; once the state is Playing, further
// closings are ignored.
void StealthMaster::onInfoScreenClosed() {
    if (State() != eState::Idle) return;
    if (m_StateProgression == ShowBossInfoScreen) {
        activateCamera(eCameraType::Minigame_1);
        StartRoutine(dontGetCaught());
    } else if (m_StateProgression == DontGetCaughtInfoScreen) {
        SetState(eState::Playing);
        setInput(true);
        setStateProgression(MiniGame_1);
        activateCamera(eCameraType::Minigame_1);
    }
}

// Stages 1 to 3 end here; stage 4 ends with the boss's death. In MiniGame_2 finished is 2: index 1
// gives From_2_To_3 and the guards who leave, and after the pause index 2 starts MiniGame_3. A
// repeated report finds a transition step, not a stage, and returns.
void StealthMaster::bossAreaTriggered() {
    int finished = 0;
    switch (m_StateProgression) {
    case MiniGame_1: finished = 1; break;
    case MiniGame_2: finished = 2; break;
    case MiniGame_3: finished = 3; break;
    default: return;
    }
    constexpr eStateProgression k_Transitions[] = {From_1_To_2, From_2_To_3, From_3_To_4};
    constexpr eCameraType k_TransitionCameras[] = {eCameraType::From_1_To_2, eCameraType::From_2_To_3,
                                                   eCameraType::From_3_To_4};
    // Saved before the pause, so a restart during the transition resumes at the next stage.
    storage().SetStealthMasterCompletedStage(finished);
    setStateProgression(k_Transitions[finished - 1]);
    setInput(false);
    m_PlayerMoveController->SetIdle();
    activateCamera(k_TransitionCameras[finished - 1]);
    for (const Ref<CharacterStealthMasterEnemy>& enemy : StageEnemies(finished - 1))
        if (enemy && m_EnemyExitPoint) enemy->GotoExit(m_EnemyExitPoint->Position());
    Tweens::After(*this, m_TransitionFromStatesDuration, [this, finished] {
        // A catch during the pause is final: the next stage does not begin.
        if (m_StateProgression == Lose) return;
        activateCamera(k_StageCameras[finished]);
        setStateProgression(k_Stages[finished]);
        setInput(true);
    });
}

void StealthMaster::bossKilled() {
    setStateProgression(KillBoss);
    m_PlayerMoveController->SetIdle();
    // GotoExit also hides their views, so the guards of the last stage stop watching the player
    // while the victory is pending.
    for (const Ref<CharacterStealthMasterEnemy>& enemy : m_Stage4Enemies)
        if (enemy && m_EnemyExitPoint) enemy->GotoExit(m_EnemyExitPoint->Position());
    if (m_GameLoadType == eGameLoadType::YellowMarker) {
        Tweens::After(*this, m_DelayToVictory,
                      [] { MenuManager::Instance().OpenMenuScreen("Screen_MiniGameYellowVictory"); });
    } else {
        setState(eState::Completed, m_DelayToVictory);
    }
    storage().SetStealthMasterCompletedStage(-1);
}

void StealthMaster::onTriggerEnemyArea() {
    // Caught is final: a second view that reports, with the player standing in two, changes nothing.
    if (m_StateProgression == Lose) return;
    setStateProgression(Lose);
    if (m_GameLoadType == eGameLoadType::YellowMarker) {
        StartRoutine(loseYellowMarker());
    } else {
        // The stored count is left as it is here, so a new start resumes at the stage where he was
        // caught.
        setState(eState::Fail, m_DelayToLose);
    }
}

Routine StealthMaster::loseYellowMarker() {
    co_await Seconds(m_DelayToLose);
    auto& menus = MenuManager::Instance();
    menus.OpenMenuScreen("Screen_MiniGameYellowFailEffect");
    if (auto* screen = menus.GetMenuScreen<Screen_MiniGameYellowFailEffect>())
        screen->Init(k_FailTextSeconds, m_FailYellowMarker.FailText);
    // Counted from the opening of the fail screen, so the yard loads m_DelayToLose plus
    // DelayToRestart after the catch. DelayToRestart has to stay under k_FailTextSeconds for the
    // text to last until then.
    co_await Seconds(m_FailYellowMarker.DelayToRestart);
    resetGameAndLoadYard();
}

void StealthMaster::claimCompletedCallback() {
    resetGameAndLoadYard();
}

void StealthMaster::resetGameAndLoadYard() {
    s_LastCheckPoint = eCheckPoint::NoCheckPoint;
    storage().SetStealthMasterCompletedStage(-1);
    // The statics are set before ResetGame so that they are in place when it runs.
    FreeRunV2::s_FreeRunStage = FreeRunV2::eFreeRunStage::Yard;
    FreeRunV2::s_PlayerEnterPosition = FreeRunV2::ePlayerEnterPosition::YardStealth;
    GameManager& game = GameManager::Instance();
    game.IsAutoStart = true;
    game.ResetGame();
}

} // namespace Cellblock
