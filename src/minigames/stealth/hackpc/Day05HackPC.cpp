/*
 * Takes the player from the walk to the PC into the HackPC part, then turns that part's result
 * into the level's. Reaching the marker moves the progression from WalkToPC to MiniGame, and the
 * completion callback sets Completed or Fail after its delay. The progression only tracks the
 * stage within the level; the outcome goes through setState.
 */
#include "minigames/stealth/hackpc/Day05HackPC.h"

#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/stealth/hackpc/HackFailAnimation.h"
#include "minigames/stealth/hackpc/HackPC.h"

namespace Cellblock {

void Day05HackPC::OnEnable() {
    MiniGameBase::OnEnable();
    if (m_HackPCData.Marker && m_HackPCData.Marker->Trigger())
        Listen(m_HackPCData.Marker->Trigger()->OnTriggerUpdated, &Day05HackPC::pcMarkerCallback);
    if (m_Exit.Marker && m_Exit.Marker->Trigger())
        Listen(m_Exit.Marker->Trigger()->OnTriggerUpdated, &Day05HackPC::exitMarkerCallback);
}

void Day05HackPC::OnStart() {
    MiniGameBase::OnStart();
    if (m_Exit.Marker) m_Exit.Marker->Object().SetActive(false);
    // Kept hidden until a failed hack, when StartFailAnimation shows it again.
    if (m_FailGO) m_FailGO->Object().SetActive(false);
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Default, true);
    m_PlayerData.PlayerMoveController->SetInputWorks(true);
    MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
}

void Day05HackPC::nextStateDebugCallback() {
    // The debug skip goes to the PC's marker only during the walk; once the hack has begun, just
    // the base's handling is left.
    MiniGameBase::nextStateDebugCallback();
    if (m_StateProgression == eStateProgression::WalkToPC)
        SkipToMarker(*this, m_PlayerData.CharacterPlayerRun->Object(), *m_HackPCData.Marker);
}

void Day05HackPC::setStateProgression(eStateProgression i_Progression) {
    // Stored before the event, so a listener that asks StateProgression gets the new stage.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day05HackPC::pcMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    // The stage check makes the hack start once: stepping out of the trigger and back in finds
    // MiniGame and does nothing.
    if (!i_IsInside || m_StateProgression != eStateProgression::WalkToPC) return;
    setStateProgression(eStateProgression::MiniGame);
    m_HackPCData.Marker->Hide();
    m_HackPCData.HackPC->StartMiniGame(
        *m_PlayerData.CharacterPlayerRun, *m_PlayerData.PlayerMoveController,
        [owner = Ref<Day05HackPC>(*this)](MiniGamePartBase& i_Part, MiniGamePartBase::eCompletedType i_Type) {
            if (owner) owner->hackPCCompletedCallback(i_Part, i_Type);
        });
}

// The exit's marker stays hidden here: the walk out is the next level's.
void Day05HackPC::exitMarkerCallback(TriggerGameObject&, bool, SceneObject&) {}

void Day05HackPC::hackPCCompletedCallback(MiniGamePartBase&, MiniGamePartBase::eCompletedType i_Type) {
    // Any result other than Victory falls through to the failure below.
    if (i_Type == MiniGamePartBase::eCompletedType::Victory) {
        CameraRoot().StartFollowToPlayer(*m_CamerasData.Default);
        setState(eState::Completed, m_DelayToCompleted);
        return;
    }
    if (m_FailGO) m_FailGO->StartFailAnimation();
    if (m_CamerasData.Fail) m_CamerasData.Fail->Activate();
    setState(eState::Fail, m_DelayToFail);
}

} // namespace Cellblock
