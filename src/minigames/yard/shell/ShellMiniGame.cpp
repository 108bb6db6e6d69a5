/*
 * Runs the shell table as a state machine: the marker, the question, then bid, sorted cups, tap
 * and reveal, round after round. SetStateProgression announces the steps to Screen_Shell, whose
 * global events bring the player's answers back; each handler checks the state first, so an event
 * out of turn is dropped. The IsWork flag of m_GreenMissionData picks the mode: coin rounds return
 * to Bid until the player closes, green rounds repeat through nextGreenRound until the mission is
 * completed. Two steps are set quietly, by a plain assignment that the screen never hears of.
 */
#include "minigames/yard/shell/ShellMiniGame.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/ShellData.h"
#include "framework/screens/MenuManagerBase.h"
#include "minigame/cameras/CameraAnimation.h"
#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/core/Waits.h"
#include "minigame/markers/Marker.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/shell/Screen_Shell.h"
#include "minigames/yard/shell/ShellCup.h"
#include "minigames/yard/shell/ShellDollarSequence.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {
namespace {

using enum ShellMiniGame::eStateProgression;
using eSheller = ShellMiniGame::eShellerAnimatorParameters;

constexpr float k_ArmingDelay = 1; ///< real seconds from the enable to the marker
constexpr float k_LatestProgression = 0.2f; ///< real seconds from the tap to the round's icon, at most

} // namespace

// The state is stored before it is announced, so a listener that answers at once is judged against
// the new state.
void ShellMiniGame::SetStateProgression(eStateProgression i_State) {
    m_StateProgression = i_State;
    OnStateProgressionUpdated.Raise(*this, i_State);
}

void ShellMiniGame::OnEnable() {
    Day6MiniGamePartBase::OnEnable();
    if (m_Marker && m_Marker->Trigger())
        Listen(m_Marker->Trigger()->OnTriggerUpdated, &ShellMiniGame::markerTriggerCallback);
    if (m_ExitTrigger) Listen(m_ExitTrigger->OnTriggerUpdated, &ShellMiniGame::exitZoneTriggerCallback);
    Listen(ButtonJoystickBase::TapDownListeners, &ShellMiniGame::tapDownCallback);
    Listen(Screen_Shell::OnQuestionAnswer, &ShellMiniGame::shellQuestionAnswerCallback);
    Listen(Screen_Shell::OnQuestionGreen, &ShellMiniGame::questionGreenAnswerCallback);
    Listen(Screen_Shell::OnBidCompleted, &ShellMiniGame::bidChooseCompletedCallback);
    Listen(Screen_Shell::OnClose, &ShellMiniGame::closeDownCallback);
    Listen(Screen_Shell::OnClaimCompleted, &ShellMiniGame::claimCompletedCallback);
    // The delay leaves time for the exit trigger to report a player who already stands at the
    // table; the state has then left CheckFirstMarker, and the marker is not shown until he
    // leaves.
    Tweens::After(*this, k_ArmingDelay, [this] {
        if (m_StateProgression != CheckFirstMarker) return;
        SetStateProgression(WaitMarker);
        if (m_Marker) m_Marker->Show();
    });
}

void ShellMiniGame::exitZoneTriggerCallback(TriggerGameObject&, bool i_IsInside, SceneObject&) {
    if (i_IsInside && m_StateProgression == CheckFirstMarker) {
        m_IsCanRestart = true;
        m_StateProgression = Completed; // quietly: the arming then finds nothing to do
    } else if (!i_IsInside && m_StateProgression == Completed && m_IsCanRestart) {
        if (m_Marker) m_Marker->Show();
        SetStateProgression(WaitMarker);
    }
}

void ShellMiniGame::markerTriggerCallback(TriggerGameObject&, bool i_IsInside, SceneObject& i_Target) {
    if (i_IsInside && m_StateProgression == WaitMarker) steppedOn(i_Target);
}

void ShellMiniGame::steppedOn(SceneObject& i_Target) {
    PlayerData player{i_Target.Get<PlayerMoveController>(), i_Target.Get<CharacterController>()};
    if (!player.PlayerMoveController || !player.CharacterController) return;
    m_PlayerData = player;

    for (const Ref<ShellCup>& cup : m_Cups) cup->SetIsBall(false);
    // The ball is placed once a visit, and later rounds keep it under the same cup. The clearing
    // above leaves no second one, since IsBall reads the ball's own visibility.
    if (!m_Cups.empty()) m_Cups[Random::Range(0, int(m_Cups.size()))]->SetIsBall(true);
    // Must be read before the first camera move, as completed returns the camera to it.
    m_DefaultCameraTransformData = CameraRoot::Instance().GetCurrentTransformData();

    startMiniGame({});
    m_Marker->Hide();
    m_Sheller->Animator().SetBool(EnumName(eSheller::Talk), true);
    SetStateProgression(AnimationMarker);
    m_PlayerData.PlayerMoveController->SetInputWorks(false);
    m_PlayerData.PlayerMoveController->StartMove(m_Marker->Target(), true, [this] { arrivedCallback(); });
}

void ShellMiniGame::arrivedCallback() {
    activateCamera(m_CamerasData.Start,
                   [this] { SetStateProgression(m_GreenMissionData.IsWork ? QuestionGreen : Question); });
}

void ShellMiniGame::shellQuestionAnswerCallback(bool i_Yes) {
    if (m_StateProgression != Question) return;
    if (i_Yes) return prepare(true);
    // Lets the player's leaving of the exit zone bring the marker back.
    m_IsCanRestart = true;
    completed(eCompletedType::FailGameplay);
}

void ShellMiniGame::questionGreenAnswerCallback() {
    if (m_StateProgression == QuestionGreen) prepare(false);
}

void ShellMiniGame::prepare(bool i_Announce) {
    SetStateProgression(AnimationToPrepare);
    m_Sheller->Animator().SetBool(EnumName(eSheller::Talk), false);
    activateCamera(m_CamerasData.MiniGame, [this, i_Announce] {
        if (i_Announce) return SetStateProgression(Bid);
        nextGreenRound();
    });
}

void ShellMiniGame::nextGreenRound() {
    m_StateProgression = Bid; // quietly: the bid is set for the player, and the screen shows no bid buttons
    if (auto* screen = MenuManagerBase::Instance().GetMenuScreen<Screen_Shell>())
        screen->SetBid(m_GreenMissionData.Bid);
}

void ShellMiniGame::closeDownCallback() {
    if (m_StateProgression != Bid) return;
    m_IsCanRestart = true;
    // Closing between bids ends the visit as Victory, unlike a no to the question, which ends it
    // as FailGameplay.
    completed(eCompletedType::Victory);
}

void ShellMiniGame::bidChooseCompletedCallback(int i_Bid) {
    if (m_StateProgression != Bid) return;
    m_ShellDollarSequence->StartNewBidAnimation();
    m_HapticData.Bid.Haptic();
    m_Bid = i_Bid;
    // Leaving Bid before the routine starts makes a second bid event fall through, so one sort
    // runs at a time.
    SetStateProgression(SortCups);
    StartRoutine(sortCups());
}

Routine ShellMiniGame::sortCups() {
    co_await WaitIfPositive(m_SortCups.DelayToShowStartCup);
    for (const Ref<ShellCup>& cup : m_Cups) {
        if (!cup->IsBall()) continue;
        cup->Open(m_SortCups.StartCupShowTime);
        break;
    }
    // Counted from the lift, not from the lowering: with the defaults the cup is up for 1.5 s of
    // these 2 s, and the swaps begin about 0.5 s after it starts to close.
    co_await WaitIfPositive(m_SortCups.DelayToStartSort);
    const MiniGamesData::ShellData& tuning = GameConfig::Instance().MiniGames.Shell;
    for (int left = tuning.CupChangeCount.Value(); left > 0; --left) {
        m_HapticData.SortCup.Haptic();
        std::vector<int> indices(m_Cups.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
        const auto first = indices.begin() + Random::Range(0, int(indices.size()));
        const int a = *first;
        // Removing the first pick keeps a cup from swapping with itself: with three cups and a =
        // 1, the second draw is between 0 and 2. A single cup would leave nothing to draw from.
        indices.erase(first);
        const int b = indices[Random::Range(0, int(indices.size()))];
        const float velocity = tuning.CupVelocity.Value();
        // Both places are read before either cup moves. With one velocity and opposite swings the
        // two paths are mirror images, so both moves take the same time.
        const Vec3 from = m_Cups[a]->Object().LocalPosition(), to = m_Cups[b]->Object().LocalPosition();
        m_Cups[a]->AnimationToNewPosition(to, velocity, 1);
        m_Cups[b]->AnimationToNewPosition(from, velocity, -1);
        while (std::ranges::any_of(m_Cups, [](const Ref<ShellCup>& i_Cup) { return i_Cup->m_AnimationToNewPosition; }))
            co_await NextFrame{};
        co_await WaitIfPositive(m_SortCups.DelayPerSort);
    }
    SetStateProgression(SelectCup);
}

void ShellMiniGame::tapDownCallback(Vec2 i_Position) {
    if (m_StateProgression != SelectCup) return;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(i_Position));
    ShellCup* cup = hit && hit->Object ? hit->Object->Get<ShellCup>() : nullptr;
    // A tap that hits no cup leaves the state alone, so the player can tap again.
    if (!cup) return;
    m_HapticData.SelectCup.Haptic();
    SetStateProgression(CupSelected);
    // Not above 0, so the cup stays up until revealed closes it.
    cup->Open(-1);
    const Ref<ShellCup> chosen(*cup);
    const ShowCupProgressionData& show = m_ShowCupProgressionData;
    // The icon is never due later than the result: a ShowTime of 0.5 gives 0.2 here, a ShowTime of
    // 0.1 gives 0.1.
    Tweens::After(*this, std::min(k_LatestProgression, show.ShowTime),
                  [chosen] { OnGreenMissionProgression.Raise(chosen && chosen->IsBall()); });
    Tweens::After(*this, show.ShowTime, [this, chosen] { revealed(chosen); });
}

void ShellMiniGame::revealed(Ref<ShellCup> i_Cup) {
    if (!i_Cup) return;
    if (i_Cup->IsBall()) {
        m_ShellDollarSequence->AnimationToPlayer();
        m_HapticData.Victory.Haptic();
        m_Sheller->Animator().SetTrigger(EnumName(eSheller::Defeat));
        Tweens::After(*this, m_ShowCupProgressionData.VictoryTime, [this, i_Cup] {
            if (i_Cup) i_Cup->Close();
            // Counted before the claim can start, since its end leads to greenContinuation, which
            // asks whether the rounds are over.
            if (m_GreenMissionData.IsWork) ++m_GreenMissionData.WinAmount;
            SetStateProgression(Vicotry);
        });
        return;
    }
    m_ShellDollarSequence->AnimationToEnemy();
    m_HapticData.Fail.Haptic();
    m_Sheller->Animator().SetTrigger(EnumName(eSheller::Victory));
    Tweens::After(*this, m_ShowCupProgressionData.FailTime, [this, i_Cup] {
        if (i_Cup) i_Cup->Close();
        // A lost round has nothing to claim, so it skips Vicotry: a coin round goes straight back
        // to the bids, a green one counts the loss and goes on.
        if (!m_GreenMissionData.IsWork) return SetStateProgression(Bid);
        ++m_GreenMissionData.LoseAmount;
        greenContinuation();
    });
}

void ShellMiniGame::claimCompletedCallback() {
    if (m_StateProgression != Vicotry) return;
    if (m_GreenMissionData.IsWork) return greenContinuation();
    SetStateProgression(Bid);
}

void ShellMiniGame::greenContinuation() {
    if (!m_GreenMissionData.IsCompleted()) return nextGreenRound();
    completed(m_GreenMissionData.IsWin() ? eCompletedType::Victory : eCompletedType::FailGameplay);
}

void ShellMiniGame::completed(eCompletedType i_CompletedType) {
    SetStateProgression(Completed);
    if (!m_GreenMissionData.IsWork) {
        // A no to the question comes here without passing through prepare, so the dealer is still
        // talking.
        m_Sheller->Animator().SetBool(EnumName(eSheller::Talk), false);
        if (m_PlayerData.PlayerMoveController) m_PlayerData.PlayerMoveController->SetInputWorks(true);
        if (m_DefaultCameraTransformData && m_CamerasData.Start) {
            const CameraAnimation& start = *m_CamerasData.Start;
            CameraRoot::Instance().StartFollowToPlayer(
                m_DefaultCameraTransformData->Name, m_DefaultCameraTransformData->RotatorRotation,
                m_DefaultCameraTransformData->HandPosition, start.Time(), 0, start.Ease());
        }
    }
    Day6MiniGamePartBase::completed(i_CompletedType);
}

void ShellMiniGame::StartMiniGame(PlayerMoveController& i_PlayerMoveController, CompletedEvent i_CompletedEvent) {
    Day6MiniGamePartBase::StartMiniGame(i_PlayerMoveController, i_CompletedEvent);
    // arrivedCallback picks the green card by this flag, so it is set before steppedOn.
    m_GreenMissionData.IsWork = true;
    m_GreenMissionData.Reset();
    SetStateProgression(WaitMarker);
    steppedOn(i_PlayerMoveController.Object());
    // steppedOn hands startMiniGame an empty event, so the caller's own has to follow it.
    startMiniGame(std::move(i_CompletedEvent));
}

void ShellMiniGame::SetGreenMissionData(const GreenMissionData& i_Data) {
    // The incoming record carries an IsWork of its own; taking that over could switch the mode in
    // the middle of a visit.
    const bool isWork = m_GreenMissionData.IsWork;
    m_GreenMissionData = i_Data;
    m_GreenMissionData.IsWork = isWork;
    OnGreenMissionInit.Raise(i_Data.RoundAmount);
}

} // namespace Cellblock
