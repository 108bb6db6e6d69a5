/*
 * Shows and hides the panels as the room's state, triggers and phone calls change, and turns
 * button clicks into static events. Open puts the panels into a known starting arrangement, and
 * OnEnable connects the listeners. Two actions can be paid for with a video: the reward is marked
 * as claimed first, and then the same event is raised as for the plain button.
 */
#include "hub/welcome/Screen_Welcome.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/config/GameConfig.h"
#include "framework/config/LevelsVariablesEditor.h"
#include "framework/core/GameManager.h"
#include "framework/util/Bound.h"
#include "hub/arcade/ArcadeScreen.h"
#include "hub/room/Prizes.h"
#include "hub/welcome/ButtonInteractiveObject.h"
#include "hub/welcome/PopupYesNo.h"
#include "hub/welcome/WelcomeRoomClaimPrize.h"
#include "services/ads/AdsManager.h"
#include "ui/chat/ChatMaster.h"
#include "ui/screens/FollowUIToTransform.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

using eItemType = GameConstants::eItemType;
using eRVPlacement = GameConstants::eRVPlacement;

void setInteractable(MenuObject& io_Panel, bool i_IsInteractable) {
    // Panels without a canvas group are left as they are.
    if (auto* group = io_Panel.Object().Get<CanvasGroup>()) group->SetInteractable(i_IsInteractable);
}

/// Also when it is on its way out.
void show(MenuObject& io_Panel) {
    io_Panel.Object().SetActive(true);
    io_Panel.StartShowAnimation();
    // Undoes the block that hide() sets; without it a panel shown again would ignore clicks.
    setInteractable(io_Panel, true);
}

/// Its buttons stop at once: an offer taken as it fades would cut into whatever the player has just begun.
void hide(MenuObject& io_Panel) {
    setInteractable(io_Panel, false);
    // The check keeps the hide animation from being started on a panel that is already inactive.
    if (io_Panel.Object().IsActiveSelf()) io_Panel.StartHideAnimationAndDisable();
}

void showEither(SceneObject& io_First, SceneObject& io_Second, bool i_IsFirst) {
    io_First.SetActive(i_IsFirst);
    io_Second.SetActive(!i_IsFirst);
}

void useSpot(WelcomeRoomActiveObjects::eType i_Type) {
    using enum WelcomeRoomActiveObjects::eType;
    switch (i_Type) {
    case ArcadeMachine: return Screen_Welcome::OnGotoArcade.Raise();
    case Stash: return Screen_Welcome::OnDownGotoStash.Raise();
    case Bed: return Screen_Welcome::OnDownGotoBed.Raise();
    case Smoke: return Screen_Welcome::OnDownGotoSmoke.Raise();
    case PhoneCall: return;
    case LevelDoor:
        // Only an idle game may start the level, so a second press once the state has changed has
        // no effect.
        if (GameManager::Instance().GameState == eGameState::Idle) GameManager::Instance().LevelStarted();
    }
}

} // namespace

void Screen_Welcome::Open() {
    m_PopupRV->Object().SetActive(false);
    show(*m_Simple);
    // Switched off directly, with no hide animation, so nothing from an earlier visit is seen
    // fading out.
    for (MenuObject* panel :
         {m_ArcadeScreen->Root, m_PrizePlace, m_PrepareToSmokeData.Root, m_SmokeData.Root, m_ChatMasterData.Root})
        panel->Object().SetActive(false);
    for (const auto& prompt : m_SimpleScreenData.m_InteractiveObjectButtons) prompt->Root->Object().SetActive(false);
    m_CallBossData.Root->SetActive(false);
    m_NewDayAnimation->SetActive(false); // so that it starts anew
    // Mission index 0 opens with the new day animation and keeps the drag hint off until
    // ShowDragToMoveHint; any other index shows the hint at once.
    showEither(*m_NewDayAnimation, *m_DragToMoveHint, GameConfig::Instance().Levels.MissionIndex() == 0);
    MenuScreenBaseV2::Open();
}

void Screen_Welcome::OnEnable() {
    MenuScreenBaseV2::OnEnable();
    Listen(Room::OnStateUpdated, &Screen_Welcome::stateUpdatedCallback);
    Listen(Room::OnTriggerUpdated, &Screen_Welcome::triggerUpdatedCallback);
    Listen(Room::OnPhoneCallStatusUpdated, &Screen_Welcome::phoneCallStatusCallback);
    Listen(Room::OnStartPhoneCall,
           [this](std::shared_ptr<Dialogues> i_Dialogue) { m_ChatMasterData.Start(i_Dialogue); });
    Listen(m_ChatMasterData.ChatMaster->OnCompleted, &Screen_Welcome::chatCompletedCallback);

    // The lambda copies the type, so a click does not depend on the loop variable.
    for (const auto& prompt : m_SimpleScreenData.m_InteractiveObjectButtons)
        Listen(prompt->Button->OnClick, [type = prompt->Type] { useSpot(type); });
    Listen(m_ExitFromPrizePlace->OnClick, [] { OnDownExitFromPrizePlace.Raise(); });
    Listen(m_PrepareToSmokeData.YesSimple->OnClick, [] { OnDownPrepareToSmokeYes.Raise(); });
    Listen(m_PrepareToSmokeData.YesRV->OnClick, &Screen_Welcome::smokeForVideoCallback);
    Listen(m_PrepareToSmokeData.No->OnClick, [] { OnDownPrepareToSmokeNo.Raise(); });
    Listen(m_SmokeData.Stop->OnClick, [] { OnDownStopSmoke.Raise(); });
    Listen(m_CallBossData.ButttonSimple->OnClick, [] { OnCallBoss.Raise(); });
    Listen(m_CallBossData.ButttonRV->OnClick, &Screen_Welcome::callForVideoCallback);
}

void Screen_Welcome::miniGameLoadedCallback(const MissionData& i_Mission) {
    MenuScreenBaseV2::miniGameLoadedCallback(i_Mission);
    // The screen stays open only for a room mission.
    if (!i_Mission.IsRoom()) Close();
}

void Screen_Welcome::stateUpdatedCallback(Room&, Room::eStateProgression i_State) {
    using enum Room::eStateProgression;
    // This relies on the enum's order: states declared before Idle count as the player not being
    // up, so moving an enumerator changes what is shown here.
    const bool isUp = i_State >= Idle;
    m_WelcomeRoomClaimPrize->SetIsCanShow(isUp);
    m_CallBossData.RootVisiable->SetActive(isUp);

    switch (i_State) {
    case Idle: return show(*m_Simple);
    case ArcadeMachine: return show(*m_ArcadeScreen->Root);
    case PrizePlace: return show(*m_PrizePlace);
    // The way back to idle only clears the panels; the simple panel returns once Idle itself is
    // reported.
    case GotoIdle:
        for (MenuObject* panel : {m_ArcadeScreen->Root, m_PrizePlace, m_PrepareToSmokeData.Root}) hide(*panel);
        return;
    case PrepareToSmoke:
        show(*m_PrepareToSmokeData.Root);
        // Cigarettes already claimed give the plain button, otherwise the video one.
        return showEither(*m_PrepareToSmokeData.YesSimpleRoot, *m_PrepareToSmokeData.YesRVRoot,
                          IsPrizeClaimed(eItemType::Cigs));
    // The smoking panel is shown before the question that led to it fades.
    case Smoke: show(*m_SmokeData.Root); return hide(*m_PrepareToSmokeData.Root);
    case SmokeCompleted: return hide(*m_SmokeData.Root);
    case AnimationToArcadeMachine:
    case AnimationToPrizePlace:
    case GotoBed:
    case GotoActiveObject:
    case PhoneCall:
        // The prompts are not part of the simple panel's hiding here, so each is hidden along with
        // it.
        for (const auto& prompt : m_SimpleScreenData.m_InteractiveObjectButtons) hide(*prompt->Root);
        return hide(*m_Simple);
    default: return;
    }
}

void Screen_Welcome::triggerUpdatedCallback(WelcomeRoomActiveObjects& i_Spot, bool i_IsInside) {
    for (const auto& prompt : m_SimpleScreenData.m_InteractiveObjectButtons) {
        if (prompt->Type != i_Spot.TypeTrigger()) continue;
        i_IsInside ? show(*prompt->Root) : hide(*prompt->Root);
        // The target is set only on entering, so a prompt that is fading out stays where it hung.
        if (i_IsInside) prompt->FollowUIToTransform->SetTarget(i_Spot.UIPosition());
    }
}

void Screen_Welcome::phoneCallStatusCallback(bool i_IsHaveCall, bool i_IsStory) {
    // A story call does not bring up this button, even though a call is waiting.
    m_CallBossData.Root->SetActive(i_IsHaveCall && !i_IsStory);
    showEither(*m_CallBossData.RootSimple, *m_CallBossData.RootRV, IsPrizeClaimed(eItemType::Phone));
}

void Screen_Welcome::chatCompletedCallback(bool i_IsVictory) {
    hide(*m_ChatMasterData.Root);
    OnChatCompleted.Raise(i_IsVictory);
}

void Screen_Welcome::smokeForVideoCallback() {
    const Action smoke = [] {
        // Both flags are set before the event goes out, so listeners already find the prize
        // claimed. Marking the animation as done also keeps the stash from showing the prize as
        // new.
        const auto& cigs = Prizes().GetDayRewardData(eItemType::Cigs);
        cigs.SetClaimed(true);
        cigs.SetWasClaimAnimation(true);
        OnDownPrepareToSmokeYes.Raise();
    };
    AdsManager::Instance().ShowRewardVideo(eRVPlacement::WelcomeRoom_ClaimCigs, smoke, {});
}

void Screen_Welcome::callForVideoCallback() {
    // Runs after the video. With the phone now claimed, refreshing the call status swaps the video
    // button for the plain one before the call is announced.
    const Action answer = Bound(*this, [this] {
        Prizes().GetDayRewardData(eItemType::Phone).SetClaimed(true);
        phoneCallStatusCallback(true, false);
        OnCallBoss.Raise();
    });
    // Unlike the cigarettes, this asks through the popup first, and the simple panel is hidden
    // until the answer.
    m_PopupRV->OfferVideo("pick up the phone", "ANSWER", eRVPlacement::WelcomeRoom_CallBoss, answer, m_Simple);
}

} // namespace Cellblock
