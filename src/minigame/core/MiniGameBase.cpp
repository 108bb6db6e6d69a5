/*
 * Drives a level's life as a small state machine, whose changes the rest of the game hears of
 * through static events. The mission record must arrive before the first frame, since the start
 * hook picks the root to show by its load type. The checkpoint is static and so outlives the level
 * object; it is cleared here on completion, or when a reset finds that the current level is
 * another one.
 */
#include "minigame/core/MiniGameBase.h"

#include "engine/render/Camera.h"
#include "framework/core/GameManager.h"
#include "framework/services/InputManager.h"
#include "framework/storage/StorageManager.h"
#include "hub/freerun/FreeRunV2.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/Waits.h"

namespace Cellblock {

void MiniGameBase::BackgroundColorData::Apply() const {
    if (IsWork && Camera::Main()) Camera::Main()->SetBackgroundColor(Color.WithAlpha(0));
}

void MiniGameBase::SetState(eState i_State) {
    if (i_State == m_State) return;
    m_State = i_State;
    // Asks the virtual getter and not the argument, so an override of `State` decides which event
    // is raised.
    switch (State()) {
    case eState::Idle: break;
    case eState::Playing: OnMiniGameStart.Raise(*this); break;
    case eState::Fail: OnMiniGameFail.Raise(*this); break;
    case eState::Completed:
        // Both are cleared before the event, so that its listeners no longer find a checkpoint to
        // resume from.
        FreeRunV2::ClearDatas();
        ClearCheckPoint();
        OnMiniGameCompleted.Raise(*this);
        break;
    }
}

void MiniGameBase::SetMissionData(const MissionData& i_MissionData) {
    m_MissionData = i_MissionData;
    m_GameLoadType = i_MissionData.GameLoadType;
}

void MiniGameBase::OnEnable() {
    Listen(InputManager::OnNextState, &MiniGameBase::nextStateDebugCallback);
    Listen(GameManager::OnPreGameReset, &MiniGameBase::preGameResetCallback);
}

void MiniGameBase::OnStart() {
    activateRoot(m_RootSimple, eGameLoadType::Simple);
    activateRoot(m_RootYellow, eGameLoadType::YellowMarker);
    activateRoot(m_RootGreen, eGameLoadType::GreenMarker);
    m_CurrentLevel = StorageManager::Instance().CurrentLevel();
    // Forces a real change, so that an overriding setter sees the level become idle.
    m_State = eState::Playing;
    SetState(eState::Idle);
    m_BackgroundColorData.Apply();
    // A time of -1 is not above 0, so the distance jumps to its value without a tween.
    m_ShadowStartData.Init(-1, 0);
}

void MiniGameBase::preGameResetCallback() {
    // On a retry the level number still equals the one read at the start, and the checkpoint
    // stays.
    if (StorageManager::Instance().CurrentLevel() != m_CurrentLevel) ClearCheckPoint();
}

void MiniGameBase::setState(eState i_State, float i_Delay) {
    // The state is compared when the delay has ended, so a request for a state that the level has
    // reached by then does nothing.
    StartRoutine(CallAfter(i_Delay, [this, i_State] { SetState(i_State); }));
}

void MiniGameBase::activateCamera(Ref<CameraAnimation> i_CameraAnimation, Action i_Action) {
    i_CameraAnimation->Activate();
    StartRoutine(CallAfter(i_CameraAnimation->TimeAnimation(), std::move(i_Action)));
}

CameraRoot& MiniGameBase::CameraRoot() const {
    return Cellblock::CameraRoot::Instance();
}

void MiniGameBase::activateRoot(SceneObject* i_Root, eGameLoadType i_LoadType) const {
    if (i_Root) i_Root->SetActive(m_GameLoadType == i_LoadType);
}

} // namespace Cellblock
