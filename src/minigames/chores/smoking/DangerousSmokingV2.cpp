/*
 * Runs a smoking round as a state machine: `StartMiniGame` leaves `WaitStart`, the camera's
 * callback brings the tutorial, closing that enters `MiniGame`, and `completed` passes through
 * `Completed` back to `WaitStart` so that the part can be played again. Presses only set flags,
 * animator parameters and effects; `OnUpdate` adds up the time and decides the win. Animation
 * events choose the cigarette's next anchor, and the ragdoll callback applies it. The cigarette
 * outlasts the round, until someone calls `HideCigarette`.
 */
#include "minigames/chores/smoking/DangerousSmokingV2.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Ragdoll.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DangerousSmokingData.h"
#include "framework/util/Bound.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/AnimatorWeightSetter.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/SkinBase.h"
#include "minigame/world/NewParentAnimation.h"
#include "minigames/chores/smoking/CharacterDangerousSmokingCop.h"
#include "minigames/chores/smoking/Screen_DangerousSmokingV2.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

namespace {

constexpr float k_LayerBlendTime = 0.35f; ///< seconds for the smoking layer to come in
constexpr float k_HandOverTime = 0.2f; ///< seconds for the cigarette to settle on an anchor
constexpr float k_BackToHandTime = 0.3f; ///< seconds, after a drag

float neededSmokeTime() {
    return GameConfig::Instance().MiniGames.DangerousSmoking.SmokeTime;
}

} // namespace

bool DangerousSmokingV2::SmokeProgressionData::IsCompleted() const {
    return SmokeTime > neededSmokeTime();
}

Vec3 DangerousSmokingV2::PlayerPosition() const {
    return (m_Player ? m_Player->Object() : Object()).Position();
}

// The field is written before the event goes out, so a listener that reads `StateProgression()`
// already gets the new step.
void DangerousSmokingV2::SetStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

bool DangerousSmokingV2::CanSmoke() const {
    if (m_StateProgression != eStateProgression::MiniGame || m_SmokeProgression.IsCompleted()) return false;
    // Empty entries are skipped, and with no cops at all `none_of` is true, so smoking is then
    // allowed.
    return std::none_of(m_Cops.begin(), m_Cops.end(), [](const auto& i_Cop) { return i_Cop && i_Cop->IsScream(); });
}

void DangerousSmokingV2::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    Listen(Screen_DangerousSmokingV2::OnHintSmokingClosed, &DangerousSmokingV2::tutorialClosedCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &DangerousSmokingV2::tapDownCallback);
    Listen(ButtonJoystickBase::TapUpListeners, &DangerousSmokingV2::tapUpCallback);
    for (const Ref<CharacterDangerousSmokingCop>& cop : m_Cops) {
        // Hooks up the cops that are in the list at this moment; one added later is not heard
        // until the part is enabled again.
        if (cop) Listen(cop->OnScreamStart, &DangerousSmokingV2::screamCallback);
    }
}

void DangerousSmokingV2::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    // A refused start returns before anything is reset, and its `i_CompletedEvent` is never
    // called.
    if (m_StateProgression != eStateProgression::WaitStart) return;
    // Drops the time smoked in the last round and makes `IsFirstSmoke` true again, so the first
    // press lights up anew.
    m_SmokeProgression = {};
    for (const Ref<CharacterDangerousSmokingCop>& cop : m_Cops) {
        if (cop) cop->Reset();
    }
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, std::move(i_CompletedEvent));

    // Raised before the camera starts, because this step opens the screen, and opening hides the
    // hint panel that the `Tutorial` step then shows.
    SetStateProgression(eStateProgression::AnimationToTutorial);
    // Belongs to one round: `completed` removes this and the ragdoll subscription, otherwise each
    // new round would add them once more.
    ListenUntilDestroyed(m_Player->OnAnimationV1, &DangerousSmokingV2::animationEventCallback);
    SkinBase& skin = *m_Player->Skin();
    if (skin.Ragdoll) {
        ListenUntilDestroyed(skin.Ragdoll->OnPosed, &DangerousSmokingV2::ragdollPosedCallback);
        skin.Ragdoll->SetMode(Ragdoll::eMode::Active);
    }
    m_Player->Animator().SetBool(EnumName(eAnimatorParameters::SmokeMission), true);
    for (const Ref<CharacterDangerousSmokingCop>& cop : m_Cops) {
        if (cop) cop->ShowTrigger();
    }
    activateCamera(m_CamerasData.SmokingHint, [this] { SetStateProgression(eStateProgression::Tutorial); });
    addCigarette();
}

void DangerousSmokingV2::addCigarette() {
    SceneObject& anchor = *m_Player->Skin()->CigaretteHandV2;
    // Created under this part but at the hand's pose, so the hand-over that follows starts where
    // the hand is.
    m_Cigarette = Instantiate(m_CigarettePrefab, &Object(), Pose{anchor.Position(), anchor.Rotation()});
    m_Cigarette->Object().SetActive(true);
    setCigaretteParent(&anchor, k_HandOverTime);
}

// Once the reference is null, `OnUpdate` and `setCigaretteParent` do nothing, so a second call or
// a late ragdoll event has no effect.
void DangerousSmokingV2::HideCigarette() {
    if (m_Cigarette) m_Cigarette->Object().SetActive(false);
    m_Cigarette = nullptr;
}

void DangerousSmokingV2::tutorialClosedCallback() {
    // The screen's event is static and reaches every enabled part, so only one that is waiting in
    // its tutorial may answer.
    if (m_StateProgression != eStateProgression::Tutorial) return;
    SetStateProgression(eStateProgression::MiniGame);
    m_CamerasData.Smoking->Activate();
    // The weight stays at 1 after the round ends; `SmokeMiniGameCompletedController` blends it out
    // when it gives the player back.
    if (m_PlayerAnimatorWeightSetter)
        m_PlayerAnimatorWeightSetter->SetWeight(k_AnimatorSmokingLayer, 1, k_LayerBlendTime);
}

void DangerousSmokingV2::tapDownCallback() {
    if (CanSmoke()) startSmoke();
}

void DangerousSmokingV2::tapUpCallback() {
    // The release passes the same test as the press. After a win or a scream the smoke has already
    // been stopped, so letting go late does not stop it twice.
    if (CanSmoke()) stopSmoke();
}

void DangerousSmokingV2::startSmoke() {
    m_SmokeProgression.IsSmoke = true;
    // Restarts with each press, while `SmokeTime` keeps adding up. Against the limit of 0.35 s,
    // two presses of 0.3 s each stay unnoticed, but a single one of 0.6 s does not.
    m_SmokeProgression.SmokeTimeNow = 0;
    Animator& animator = m_Player->Animator();
    animator.SetBool(EnumName(eAnimatorParameters::IsFirstSmoke), m_SmokeProgression.IsFirstSmoke);
    animator.SetBool(EnumName(eAnimatorParameters::Smoke), true);
    m_HapticData.StartSmoke.Haptic();
    // On a first smoke the cigarette is not lit yet; the `CigaretteSmoke` animation event starts
    // it instead.
    if (!m_SmokeProgression.IsFirstSmoke && m_Cigarette) m_Cigarette->StartSmoke();
}

// Also runs with no press under way, since a scream calls it whatever the finger does.
void DangerousSmokingV2::stopSmoke() {
    m_HapticData.StopSmoke.Haptic();
    m_SmokeProgression.SmokeTimeNow = 0;
    m_SmokeProgression.IsSmoke = false;
    if (m_Cigarette) m_Cigarette->StopSmoke();
    m_Player->Animator().SetBool(EnumName(eAnimatorParameters::Smoke), false);
    setCigaretteParent(m_Player->Skin()->CigaretteHand, k_BackToHandTime);
}

void DangerousSmokingV2::animationEventCallback(CharacterController&, const std::string& i_Name) {
    using enum GameConstants::eAnimatorDangerousSmokingEvents;
    // An event that comes after the release is dropped: `stopSmoke` has already sent the cigarette
    // to the hand, and a late `CigaretteMouth` would pull it back up.
    if (!m_SmokeProgression.IsSmoke) return;
    if (i_Name == EnumName(CigaretteHand)) {
        // Only noted here and applied in `ragdollPosedCallback`. If two anchor events come before
        // that, the later one wins.
        m_NeedToUpdateSigaretteParent = {m_Player->Skin()->CigaretteHand, true};
    } else if (i_Name == EnumName(CigaretteMouth)) {
        m_NeedToUpdateSigaretteParent = {m_Player->Skin()->CigaretteMouth, true};
    } else if (i_Name == EnumName(CigaretteSmoke)) {
        if (m_Cigarette) m_Cigarette->StartSmoke();
        m_HapticData.Smoking.Haptic();
        // Cleared here and not at the press, so a first press let go before this event leaves the
        // next one to light up again.
        m_SmokeProgression.IsFirstSmoke = false;
    }
}

void DangerousSmokingV2::ragdollPosedCallback() {
    // Takes the anchor and empties the field in one step, so a change is applied once and not
    // again at every pose.
    const NeedToUpdateSigaretteParent pending = std::exchange(m_NeedToUpdateSigaretteParent, {});
    if (pending.NewParent && m_Cigarette) setCigaretteParent(pending.NewParent, k_HandOverTime);
}

void DangerousSmokingV2::setCigaretteParent(SceneObject* i_Anchor, float i_Time) {
    if (m_Cigarette) m_Cigarette->NewParentAnimation->SetNewParent(i_Anchor, i_Time, 0, eEase::OutSine);
}

void DangerousSmokingV2::OnUpdate() {
    if (!m_Cigarette || m_StateProgression != eStateProgression::MiniGame) return;
    SmokeProgressionData& progression = m_SmokeProgression;
    // Runs from the press on, even before the cigarette is alight, whereas `SmokeTime` below waits
    // for it. If a press lasts 1 s and smoke starts after 0.4 s, this gains 1 s and `SmokeTime`
    // about 0.6 s.
    if (progression.IsSmoke) progression.SmokeTimeNow += Time::Delta();
    if (!progression.IsSmoke || !m_Cigarette->IsSmoke() || progression.IsCompleted()) return;

    progression.SmokeTime += Time::Delta();
    // Raised before the win is tested, so the bar also gets the last value. With 5 s needed and
    // 4.99 s smoked, a frame of 0.02 s gives 5.01 / 5 = 1.002 and ends the round.
    OnSmokingProgressionUpdated.Raise(*this, progression.SmokeTime / neededSmokeTime());
    if (!progression.IsCompleted()) return;
    // Called directly, because `CanSmoke` is false from here on and the finger's release would no
    // longer stop the smoke.
    stopSmoke();
    for (const Ref<CharacterDangerousSmokingCop>& cop : m_Cops) {
        if (cop) cop->HideTrigger();
    }
    completed(eCompletedType::Victory);
}

void DangerousSmokingV2::screamCallback() {
    // Ignores a scream outside the game, so a round that has ended cannot be completed a second
    // time.
    if (m_StateProgression != eStateProgression::MiniGame) return;
    stopSmoke();
    completed(eCompletedType::FailGameplay);
}

void DangerousSmokingV2::completed(eCompletedType i_CompletedType) {
    // Whatever the base call sets off still sees the `MiniGame` step, as the step changes only
    // afterwards.
    Day6MiniGamePartBase::completed(i_CompletedType);
    // `Completed` lasts for just one event, which closes the screen; `WaitStart` follows at once
    // so that `StartMiniGame` is accepted again.
    SetStateProgression(eStateProgression::Completed);
    SetStateProgression(eStateProgression::WaitStart);
    m_Player->OnAnimationV1.Unsubscribe(*this, &DangerousSmokingV2::animationEventCallback);
    if (const Ref<Ragdoll> ragdoll = m_Player->Skin()->Ragdoll)
        ragdoll->OnPosed.Unsubscribe(*this, &DangerousSmokingV2::ragdollPosedCallback);
}

} // namespace Cellblock
