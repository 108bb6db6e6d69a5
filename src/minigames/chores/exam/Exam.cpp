/*
 * Runs the exam from the walk to the desk until a result, as a chain of states pushed forward by
 * callbacks. StartMiniGame resets the previous attempt and sends the player walking;
 * arrivedCallback sits him down, seatedCallback raises Tutorial, and closing the tutorial screen
 * starts the copying. From then on taps only switch IsCheat and the cone's trigger only switches
 * HaveTrigger, while OnUpdate turns both into progress, failure or victory. The teacher's gaze
 * runs beside this as a tween loop that restarts itself until it is killed.
 */
#include "minigames/chores/exam/Exam.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Bound.h"
#include "framework/util/EnumName.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/AnimatorIK.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/chores/exam/Screen_Exam.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

constexpr float k_LookWeightTime = 0.6f; ///< seconds
constexpr float k_StareTime = 0.35f; ///< seconds
constexpr float k_ConeHideTime = 0.35f; ///< seconds
constexpr float k_ExamLayerTime = 0.25f; ///< seconds

} // namespace

// Clears before the null check, so a neighbour without a character ends with an empty list, and
// SetGray and SetNormal then do nothing for him.
void Exam::CharacterData::Init() {
    m_Datas.clear();
    if (!Character) return;
    for (Engine::Renderer* renderer : Character->Object().GetAllInChildren<Engine::Renderer>(eSearch::IncludeInactive))
        m_Datas.push_back({*renderer, renderer->SharedMaterials()});
}

// The new list is as long as the captured one: a renderer with three materials gets the same
// shared material three times.
void Exam::CharacterData::SetGray(const std::shared_ptr<Material>& i_Material) {
    for (const RendererMaterialData& data : m_Datas)
        if (data.Renderer) data.Renderer->SetMaterials(MaterialList(data.Materials.size(), i_Material));
}

void Exam::CharacterData::SetNormal() {
    for (const RendererMaterialData& data : m_Datas)
        if (data.Renderer) data.Renderer->SetMaterials(data.Materials);
}

// Null stands for "nobody to copy", which the callers test for. The pointer goes into the
// Characters vector, so it must not be kept across a change to that vector.
Exam::CharacterData* Exam::CharactersData::CurrentCharacterData() {
    if (CurrentIndex < 0 || CurrentIndex >= int(Characters.size())) return nullptr;
    return &Characters[size_t(CurrentIndex)];
}

// Searches forward from the current index, and -1 makes it begin at 0. With IsWork of false, true,
// false, true, successive calls give 1, 3 and then -1, which OnUpdate takes as the win.
void Exam::CharactersData::InitNextCharacter() {
    for (int index = CurrentIndex + 1; index < int(Characters.size()); ++index) {
        if (!Characters[size_t(index)].IsWork) continue;
        CurrentIndex = index;
        return;
    }
    CurrentIndex = -1;
}

// Has to run before the first Clear, which copies these saved flags back over IsWork.
void Exam::CharactersData::Init() {
    for (CharacterData& character : Characters) character.IsWorkDefault = character.IsWork;
}

void Exam::CharactersData::Clear() {
    CurrentIndex = -1;
    for (CharacterData& character : Characters) {
        character.Progression = 0;
        character.IsWork = character.IsWorkDefault;
    }
}

void Exam::CharactersData::SetAllGray() {
    for (CharacterData& character : Characters) {
        // Captures first, so the renderers must be wearing their own materials at this moment;
        // SetNormal gives back whatever was captured here.
        character.Init();
        character.SetGray(m_Gray);
    }
}

// Builds one full round of the gaze and calls itself again at the end of it. The old sequence is
// killed first, as two sweeps would pull the same target in different directions.
void Exam::TeacherData::StartLook(Exam& i_Exam) {
    if (LookPositions.empty()) return;
    m_LookTweens.Kill();
    m_LookTweens = Tweens::Sequence(i_Exam);
    AnimatorIK->EnableLookIK(0, LookPositionTarget, k_LookWeightTime);
    LookPositionTarget->SetPosition(LookPositions.front().Target->Position());
    const size_t count = LookPositions.size();
    for (size_t index = 0; index < count; ++index) {
        const LookData& from = LookPositions[index];
        // The modulo closes the round: with three points the legs are 0 to 1, 1 to 2 and 2 to 0.
        // The target therefore ends on the first point, and the next round's SetPosition causes no
        // jump.
        const Vec3 to = LookPositions[(index + 1) % count].Target->Position();
        // Dividing by the speed keeps the gaze even over unequal legs: 3 metres at 2 metres a
        // second take 1.5 seconds.
        const float seconds = Distance(from.Target->Position(), to) / Velocity;
        m_LookTweens.AppendInterval(from.DelayToMove)
            .Append(Tweens::Move(LookPositionTarget, to, seconds).Ease(eEase::Linear));
    }
    m_LookTweens.AppendCallback([this, exam = Ref<Exam>(i_Exam)] {
        // The captured `this` is a member of the exam, so this one check covers both pointers.
        if (exam) StartLook(*exam);
    });
}

void Exam::TeacherData::DisableLook() {
    StopLook();
    if (!TriggerGameObject) return;
    SceneObject& cone = TriggerGameObject->Object();
    Tweens::Scale(cone, 0, k_ConeHideTime).OnComplete([cone = Ref<SceneObject>(cone)] {
        if (cone) cone->SetActive(false);
    });
}

void Exam::TeacherData::StartDanger(Vec3 i_PlayerPosition) {
    StopLook();
    if (LookPositions.empty()) return;
    // Takes x and z from the player but the height from the first gaze point: a player at (3, 0,
    // 5) and a point 1.2 high give (3, 1.2, 5).
    const Vec3 stare{i_PlayerPosition.x, LookPositions.front().Target->Position().y, i_PlayerPosition.z};
    Tweens::Move(LookPositionTarget, stare, k_StareTime).Ease(eEase::OutSine);
}

void Exam::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));
    m_PlayerData.AnimatorWeightSetter = m_PlayerAnimatorWeightSetter;
    // Exam does not give the joystick back itself. After an exam started from a marker,
    // ExamMiniGameCompletedController does so at the end of the exit walk.
    i_PlayerMoveController.SetInputWorks(false);
    m_Characters.Clear();
    // A replay from a marker starts from what the last exam left: a shrunk cone, the player in sight, a copy run.
    m_Characters.IsCheat = false;
    m_TeacherData.HaveTrigger = false;
    m_TeacherData.TimeToFailNow = 0;
    if (m_TeacherData.TriggerGameObject) {
        SceneObject& cone = m_TeacherData.TriggerGameObject->Object();
        // A shrink begun by DisableLook may still be running and would work against the scale
        // restored on the next line.
        Tweens::KillTarget(cone);
        cone.SetLocalScale(m_TriggerScale);
    }
    m_Player->Animator().SetBool(EnumName(eAnimatorParameters::Look), false);

    setStateProgression(eStateProgression::AnimationToTutorial);
    m_CamerasData.MiniGame->Activate();
    i_PlayerMoveController.StartCloseMove(m_PlayerPositionData.Patches, true, Bound(*this, &Exam::arrivedCallback));
}

void Exam::StartTeacherAngryAnimation() {
    m_TeacherData.Controller->Animator().SetBool(EnumName(eAnimatorTeacherParameters::Angry), true);
}

void Exam::StopTeacherAngryAnimation() {
    m_TeacherData.Controller->Animator().SetBool(EnumName(eAnimatorTeacherParameters::Angry), false);
}

// The tutorial and tap events are not tied to one exam or one phase, so their handlers check the
// state before acting.
void Exam::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    Listen(Screen_Exam::OnTutorialClosed, &Exam::tutorialClosedCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &Exam::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &Exam::tapUpCallback);
    if (m_TeacherData.TriggerGameObject)
        Listen(m_TeacherData.TriggerGameObject->OnTriggerUpdated, &Exam::triggerUpdatedCallback);
}

void Exam::OnStart() {
    Day6MiniGamePartBase::OnStart();
    m_Characters.Init();
    // Read here, while the cone still has its authored size; DisableLook later scales it to zero.
    if (m_TeacherData.TriggerGameObject) m_TriggerScale = m_TeacherData.TriggerGameObject->Object().LocalScale();
}

void Exam::OnUpdate() {
    if (m_StateProgression != eStateProgression::MiniGame || !m_Characters.IsCheat) return;
    CharacterData* neighbour = m_Characters.CurrentCharacterData();
    if (!neighbour) return;
    // Progress is a share of TimeCheat: with 2 seconds, a frame of 0.02 seconds adds 0.01.
    neighbour->Progression += Time::Delta() / m_Characters.TimeCheat;
    OnCheatProgressionUpdated.Raise(neighbour->Progression);
    if (neighbour->Progression > 1) {
        m_HapticsData.Tap.Haptic();
        // Must come before InitNextCharacter, because tapUpCallback reads the current neighbour to
        // report whether he is fully copied. It must also precede completed, since it ignores
        // calls outside the MiniGame state.
        tapUpCallback();
        m_Characters.InitNextCharacter();
        if (!m_Characters.CurrentCharacterData()) completed(eCompletedType::Victory);
        // Leaves before the sight check, so finishing a neighbour takes precedence over being
        // caught in the same frame.
        return;
    }
    if (!m_TeacherData.HaveTrigger) return;
    // Counts only while the player is both copying and in sight. With a limit of 0.2 and frames of
    // 0.06 seconds, the fourth frame reaches 0.24 and fails him.
    m_TeacherData.TimeToFailNow += Time::Delta();
    if (m_TeacherData.TimeToFailNow <= m_TeacherData.TimeToFail) return;
    m_TeacherData.StartDanger(m_Player->Object().Position());
    completed(eCompletedType::FailGameplay);
}

void Exam::completed(eCompletedType i_CompletedType) {
    // The state changes before the base class handles the result, so taps and updates are already
    // ignored by then.
    setStateProgression(eStateProgression::Completed);
    Day6MiniGamePartBase::completed(i_CompletedType);
}

void Exam::setStateProgression(eStateProgression i_Progression) {
    // Stored before the event is raised, so a listener that asks StateProgression() gets the new
    // value.
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Exam::arrivedCallback() {
    Animator& animator = m_Player->Animator();
    animator.SetBool(EnumName(eAnimatorParameters::ExamStandToSit), true);
    animator.SetBool(EnumName(eAnimatorParameters::Exam), true);
    const SceneObject& seat = *m_PlayerPositionData.Target;
    const float seconds = m_PlayerPositionData.TimeToTarget, delay = m_PlayerPositionData.DelayToTarget;
    SceneObject& player = m_Player->Object();
    // Move and turn share one delay and one duration, so the callback hangs on the turn alone and
    // seatedCallback runs once.
    Tweens::Move(player, seat.Position(), seconds).Delay(delay).Ease(eEase::OutSine);
    Tweens::Rotate(player, seat.Rotation(), seconds)
        .Delay(delay)
        .Ease(eEase::OutSine)
        .OnComplete(*this, &Exam::seatedCallback);
}

void Exam::seatedCallback() {
    setStateProgression(eStateProgression::Tutorial);
    if (m_PlayerData.AnimatorWeightSetter)
        m_PlayerData.AnimatorWeightSetter->SetWeight(m_PlayerData.AnimatorExamLayer(), 1, k_ExamLayerTime);
}

void Exam::tutorialClosedCallback() {
    if (m_StateProgression != eStateProgression::Tutorial) return;
    setStateProgression(eStateProgression::MiniGame);
    // StartMiniGame left the index at -1, so this picks the first neighbour who is to be copied.
    m_Characters.InitNextCharacter();
    m_TeacherData.StartLook(*this);
    if (!m_TeacherData.TriggerGameObject) return;
    SceneObject& cone = m_TeacherData.TriggerGameObject->Object();
    if (const Ref<SkinBase> skin = m_TeacherData.Controller->Skin(); skin && skin->ExamTecherHead)
        cone.SetParent(skin->ExamTecherHead.Get(), eKeep::LocalPose);
    // Puts the cone exactly on its parent's origin, which is the head when the skin has one and
    // otherwise the parent it already had. Scale is left alone, as StartMiniGame has restored it.
    cone.SetLocalPosition({});
    cone.SetLocalRotation({});
    cone.SetActive(true);
}

void Exam::tapDownCallback() {
    if (m_StateProgression != eStateProgression::MiniGame) return;
    const CharacterData* neighbour = m_Characters.CurrentCharacterData();
    if (!neighbour) return;
    m_Characters.IsCheat = true;
    Animator& animator = m_Player->Animator();
    animator.SetBool(EnumName(eAnimatorParameters::LookToLeft), neighbour->IsLeft);
    animator.SetBool(EnumName(eAnimatorParameters::Look), true);
    // Sends the progress kept from earlier runs: after 1.2 of 2 seconds the panel resumes at 0.6.
    OnCheatStarted.Raise(neighbour->ProgressionPosition->Position(), neighbour->Progression);
    m_HapticsData.Tap.Haptic();
}

// Called by the joystick and also by OnUpdate when a neighbour is finished. In the second case the
// finger's later release finds IsCheat false and does nothing, so each run reports its end once.
// Copying the next neighbour needs a fresh tap.
void Exam::tapUpCallback() {
    if (m_StateProgression != eStateProgression::MiniGame || !m_Characters.IsCheat) return;
    m_Characters.IsCheat = false;
    m_Player->Animator().SetBool(EnumName(eAnimatorParameters::Look), false);
    const CharacterData* neighbour = m_Characters.CurrentCharacterData();
    OnCheatFinished.Raise(neighbour && neighbour->Progression > 1);
}

void Exam::triggerUpdatedCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    m_TeacherData.HaveTrigger = i_IsInside;
    // Only entering the cone restarts the count. Letting go while still in sight does not, so two
    // copies of 0.12 seconds in one pass add up to 0.24.
    if (i_IsInside) m_TeacherData.TimeToFailNow = 0;
}

} // namespace Cellblock
