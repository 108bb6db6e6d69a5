/*
 * Runs the level as a chain of stages: reach the table, cut the food, then, in a Simple launch,
 * leave through the exit. The load type decides how the player gets to the table and what follows
 * the cutting. Marker triggers and the part's completion callback drive the changes, and each
 * trigger handler first checks the stage, so events that come late or twice do nothing. The stage
 * tracked here is separate from the level state, which is set to Completed or Fail after a delay.
 */
#include "minigames/chores/cutthefood/Day04CutTheFood.h"

#include "engine/animation/Animator.h"
#include "framework/screens/MenuManager.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/CharacterPlayerRun.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/ShadowDistanceManager.h"
#include "minigame/markers/Marker.h"
#include "minigame/markers/MarkerOpening.h"
#include "minigame/markers/MiniGameYellowCompletedController.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/cutthefood/CutTheFood.h"

namespace Cellblock {
namespace {

constexpr std::string_view k_IsOpen = "IsOpen"; ///< the door's bool

} // namespace

void Day04CutTheFood::OnEnable() {
    MiniGameBase::OnEnable();
    if (const Ref<Marker>& table = m_CutTheFoodData.Marker; table && table->Trigger())
        Listen(table->Trigger()->OnTriggerUpdated, &Day04CutTheFood::tableMarkerCallback);
    if (const Ref<Marker>& exit = m_ExitData.Marker; exit && exit->Trigger())
        Listen(exit->Trigger()->OnTriggerUpdated, &Day04CutTheFood::exitMarkerCallback);
}

void Day04CutTheFood::OnStart() {
    MiniGameBase::OnStart();
    // The type is qualified because the inherited CameraRoot() hides the class name inside this
    // member function.
    Cellblock::CameraRoot& rig = CameraRoot();
    const SceneObject& player = m_PlayerData.CharacterPlayerRun->Object();
    rig.Object().SetPosition(player.Position());
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    switch (m_GameLoadType) {
    case eGameLoadType::Simple:
        if (m_ExitData.Arrow) m_ExitData.Arrow->SetActive(false);
        // Kept hidden until the food is cut; the victory branch of the completion callback shows
        // it again.
        m_ExitData.Marker->Object().SetActive(false);
        rig.StartFollowToPlayer(*m_CamerasData.Default, true);
        mover.SetInputWorks(true);
        MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
        break;
    case eGameLoadType::YellowMarker:
        rig.Object().SetPosition(player.Position());
        rig.StartFollowToPlayer(*m_CamerasData.YellowDefault, true);
        // Input is not switched on in this case, since the player starts at the table and has
        // nowhere to walk.
        StartRoutine(startAtTable());
        break;
    case eGameLoadType::GreenMarker:
        rig.StartFollowToPlayer(*m_CamerasData.YellowDefault, true);
        mover.SetInputWorks(true);
        MenuManager::Instance().OpenMenuScreen("Screen_SimpleMove");
        m_CutTheFoodData.Marker->Object().SetParent(&Object());
        break;
    }
}

void Day04CutTheFood::nextStateDebugCallback() {
    MiniGameBase::nextStateDebugCallback();
    // Moves the player onto the marker instead of calling tableReached, so the skip goes through
    // the same trigger as normal play.
    if (m_StateProgression == eStateProgression::WalkToTable)
        m_PlayerData.CharacterPlayerRun->Object().SetPosition(m_CutTheFoodData.Marker->Object().Position());
}

// Stores the stage before raising the event, so a listener that asks for StateProgression gets the
// new value.
void Day04CutTheFood::setStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

// The two frames put the start of the part after OnStart has returned, when the other objects have
// had time to start as well.
Routine Day04CutTheFood::startAtTable() {
    co_await NextFrame{};
    co_await NextFrame{};
    tableReached();
}

void Day04CutTheFood::tableMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (i_IsInside) tableReached();
}

void Day04CutTheFood::tableReached() {
    // Both the trigger and startAtTable lead here, and the trigger can report more than once. The
    // stage changes straight after this test, before the marker is hidden or the part is started,
    // so only the first arrival gets through.
    if (m_StateProgression != eStateProgression::WalkToTable) return;
    setStateProgression(eStateProgression::MiniGame);
    m_CutTheFoodData.Marker->Hide();
    // Holds a Ref that is tested when the part finishes, because the level may be gone by then.
    const auto completed = [level = Ref<Day04CutTheFood>(*this)](MiniGamePartBase&,
                                                                 MiniGamePartBase::eCompletedType i_Type) {
        if (level) level->cutTheFoodCompletedCallback(i_Type);
    };
    m_CutTheFoodData.CutTheFood->StartMiniGame(*m_PlayerData.PlayerMoveController, completed);
}

void Day04CutTheFood::cutTheFoodCompletedCallback(MiniGamePartBase::eCompletedType i_CompletedType) {
    ShadowDistanceManager& shadows = ShadowDistanceManager::Instance();
    // Done ahead of the switch, so the default shadows come back for each launch type, won or
    // lost. The distance changes over the same time as the Default camera's animation.
    shadows.SetShadowDistance(shadows.DefaultDistance(), m_CamerasData.Default->TimeAnimation(), 0);
    shadows.SetResolution(shadows.DefaultResolution());
    const bool isVictory = i_CompletedType == MiniGamePartBase::eCompletedType::Victory;
    PlayerMoveController& mover = *m_PlayerData.PlayerMoveController;
    switch (m_GameLoadType) {
    case eGameLoadType::GreenMarker:
        CameraRoot().StartFollowToPlayer(*m_CamerasData.YellowDefault);
        if (isVictory)
            setState(eState::Completed, m_CompletedDelay);
        else
            setState(eState::Fail, m_FailDelay);
        break;
    // The level state is not touched here: the ending is handed to the sequence controller
    // together with the player's mover.
    case eGameLoadType::YellowMarker:
        if (isVictory)
            m_MiniGameYellowCompletedController->StartCompletedSequence(mover);
        else
            m_MiniGameYellowCompletedController->StartFailSequence(mover);
        break;
    case eGameLoadType::Simple:
        CameraRoot().StartFollowToPlayer(*m_CamerasData.Default);
        if (!isVictory) {
            setState(eState::Fail, m_FailDelay);
            // The stage stays at MiniGame after a loss, so the exit marker remains hidden and its
            // handler would ignore a trigger.
            break;
        }
        // Set before the exit marker is activated, since exitMarkerCallback drops triggers that
        // arrive in an earlier stage.
        setStateProgression(eStateProgression::GotoExit);
        mover.SetInputWorks(true);
        m_ExitData.Marker->Object().SetActive(true);
        if (m_ExitData.Arrow) m_ExitData.Arrow->SetActive(true);
        break;
    }
}

void Day04CutTheFood::exitMarkerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (!i_IsInside || m_StateProgression != eStateProgression::GotoExit) return;
    // Leaving GotoExit first means that further triggers during the walk to the marker are
    // ignored.
    setStateProgression(eStateProgression::Completed);
    CameraRoot().SetTarget(CameraRoot::eTargetType::None);
    if (m_ExitData.Door) m_ExitData.Door->SetBool(k_IsOpen, true);
    WalkToMarkerTarget(*m_PlayerData.PlayerMoveController, *m_ExitData.Marker, {});
    // Nothing here waits for the walk: the level completes m_CompletedDelay after the marker is
    // touched, 1.5 seconds by default.
    setState(eState::Completed, m_CompletedDelay);
}

} // namespace Cellblock
