/*
 * Runs a level with a single goal: OnStart gives the player control and a following camera, and
 * entering the exit marker's trigger ends it in victory. The marker and its trigger must both be
 * set, as nothing else here completes the level.
 */
#include "minigames/stealth/hackpc/Day05HackExit.h"

#include "engine/animation/Animator.h"
#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

void Day05HackExit::OnEnable() {
    MiniGameBase::OnEnable();
    if (m_Exit.Marker && m_Exit.Marker->Trigger())
        Listen(m_Exit.Marker->Trigger()->OnTriggerUpdated, &Day05HackExit::exitMarkerCallback);
}

void Day05HackExit::OnStart() {
    MiniGameBase::OnStart();
    // The default camera and the move controller are used unchecked, so both must be assigned.
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Default, true);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void Day05HackExit::exitMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside) return;
    WalkToMarkerTarget(*m_PlayerData.PlayerMoveController, *m_Exit.Marker, {});
    if (m_Exit.Door) m_Exit.Door->SetBool("IsOpen", true);
    // The camera lets go of its target while the player walks on to the marker.
    CameraRoot().SetTarget(CameraRoot::eTargetType::None);
    setState(eState::Completed, m_DelayToCompleted);
}

} // namespace Cellblock
