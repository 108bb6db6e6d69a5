/*
 * Runs the food-cutting part from the walk to the conveyor to its win or loss. Arrival starts the
 * camera move, reaching the camera pose starts the conveyor and the tutorial, and closing the
 * tutorial lets taps drive the knife. The knife reports each chop back through OnCut, where the
 * spawner decides whether it hit food, the counts are updated and tins cost the knife health. The
 * phase guards the input, and each change of it is broadcast to listeners.
 */
#include "minigames/chores/cutthefood/CutTheFood.h"

#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigames/chores/cutthefood/CutTheFoodKnife.h"
#include "minigames/chores/cutthefood/CutTheFoodSpawner.h"
#include "minigames/chores/cutthefood/Screen_CutTheFood.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

float CutTheFood::TargetData::Progression() const {
    // Three cuts of four give 0.75, and extra cuts stay at 1. With none asked for the share is 0,
    // although IsCompleted is true.
    return CutCount == 0 ? 0 : Clamp(float(CutCountNow) / float(CutCount), 0, 1);
}

bool CutTheFood::TargetsData::IsCompleted() const {
    return std::all_of(Targets.begin(), Targets.end(),
                       [](const TargetData& i_Target) { return i_Target.IsCompleted(); });
}

void CutTheFood::TargetsData::AddCut(eTargetType i_Type) {
    for (TargetData& target : Targets)
        if (target.TargetType == i_Type) ++target.CutCountNow;
}

void CutTheFood::TargetsData::Clear() {
    for (TargetData& target : Targets) target.CutCountNow = 0;
}

CutTheFood::TargetData* CutTheFood::TargetsData::GetTarget(eTargetType i_Type) {
    for (TargetData& target : Targets)
        if (target.TargetType == i_Type) return &target;
    return nullptr;
}

void CutTheFood::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    // Input goes off before the walk, so the player cannot steer against the scripted path.
    i_PlayerMoveController.SetInputWorks(false);
    setStateProgression(eStateProgression::AnimationCamera);
    i_PlayerMoveController.StartMove(CharacterMoveController::PointsOf(*m_PlayerPosition), true,
                                     Bound(*this, &CutTheFood::arrivedCallback));
}

void CutTheFood::ReInit() {
    m_Knife->Object().SetActive(false);
    m_CutTheFoodSpawner->Clear();
    m_Knife->Clear();
    Targets.Clear();
}

void CutTheFood::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    Listen(Screen_CutTheFood::OnTutorialClosed, &CutTheFood::tutorialClosedCallback);
    Listen(m_Knife->OnCut, &CutTheFood::cutCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &CutTheFood::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &CutTheFood::tapUpCallback);
}

void CutTheFood::OnStart() {
    Day6MiniGamePartBase::OnStart();
    // Sets up the first start through the same path as a retry, so both begin with the knife
    // hidden and the counts at zero.
    ReInit();
}

void CutTheFood::completed(eCompletedType i_CompletedType) {
    // The phase changes first, so from here on taps no longer reach the knife.
    setStateProgression(eStateProgression::Completed);
    // Needed for a finger still held: tapUpCallback ignores a release once the phase has left
    // MiniGame, and the knife would go on chopping.
    m_Knife->StopCut();
    m_CutTheFoodSpawner->StopSpawn();
    Day6MiniGamePartBase::completed(i_CompletedType);
}

void CutTheFood::setStateProgression(eStateProgression i_Progression) {
    // Stored before the event is raised, so a listener that asks for StateProgression gets the new
    // phase.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void CutTheFood::arrivedCallback() {
    m_Knife->Object().SetActive(true);
    const CameraAnimation& pose = *m_CamerasData.MiniGame;
    m_ShadowStartData.Init(pose.TimeAnimation(), 0);
    activateCamera(m_CamerasData.MiniGame, Bound(*this, &CutTheFood::cameraReachedCallback));
}

void CutTheFood::cameraReachedCallback() {
    // Foods already ride by during the tutorial, but taps are ignored until it is closed.
    m_CutTheFoodSpawner->StartSpawn();
    setStateProgression(eStateProgression::Tutorial);
}

void CutTheFood::tutorialClosedCallback() {
    // The close event is global and carries no sender, so the phase tells whether it matters to
    // this part.
    if (m_StateProgression == eStateProgression::Tutorial) setStateProgression(eStateProgression::MiniGame);
}

void CutTheFood::tapDownCallback() {
    if (m_StateProgression == eStateProgression::MiniGame) m_Knife->StartCut();
}

void CutTheFood::tapUpCallback() {
    if (m_StateProgression == eStateProgression::MiniGame) m_Knife->StopCut();
}

void CutTheFood::cutCallback(CutTheFoodKnife& i_Knife) {
    const CutTheFoodTarget* food = m_CutTheFoodSpawner->CreateCut(i_Knife.Object().Position());
    // A chop that hits nothing costs nothing: no haptic, no count and no damage.
    if (!food) return;
    const eTargetType type = food->TargetType();
    m_HapticsData.Cut.Haptic();
    Targets.AddCut(type);
    OnCutProgressionUpdated.Raise(*this);
    if (Targets.IsCompleted() && m_StateProgression == eStateProgression::MiniGame) completed(eCompletedType::Victory);
    if (type != eTargetType::Enemy) return;
    // Damage comes before the event, so listeners receive the health left after this chop.
    m_Knife->StartDamage();
    OnHealthUpdated.Raise(m_Knife->HealthProgression());
    if (m_Knife->IsDie()) completed(eCompletedType::FailGameplay);
}

} // namespace Cellblock
