/*
 * Turns the shell game's announced states into panels, and the player's presses into the global
 * events that the game listens to. A bid travels from a button through bidButtonCallback and
 * SetBid to OnBidCompleted, and a win from a claim button through claim to OnClaimCompleted. Two
 * flags, m_IsBidWorks and InputWorks of the victory data, let a row take one bid and a win start
 * one claim; each is armed again when its panel is shown.
 */
#include "minigames/yard/shell/Screen_Shell.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/ShellData.h"
#include "minigame/world/ExtensionMethodsV2.h"
#include "minigames/yard/RoundProgression.h"
#include "minigames/yard/shell/BidButtonRoot.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/ClaimPanel.h"
#include "ui/screens/FormattedText.h"
#include "ui/screens/MenuObject.h"
#include "ui/screens/RewardFlow.h"

namespace Cellblock {
namespace {

using enum ShellMiniGame::eStateProgression;

void setActive(const Ref<MenuObject>& i_Object, bool i_Active) {
    if (i_Object) i_Object->Object().SetActive(i_Active);
}

} // namespace

// A bid of 10 with a multiplier of 3 gives 60, against 20 from the simple claim. Coins paid for
// the bid are gone by then, so those 20 are the stake back and 10 won.
int Screen_Shell::ClaimRVAmount() const {
    return m_Bid * 2 * CoinsRVMult();
}

void Screen_Shell::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(m_ButtonClose->OnClick, [] { OnClose.Raise(); });
    Listen(m_QuestionData.YesRV->OnClick, &Screen_Shell::downQuestionYes);
    Listen(m_QuestionData.No->OnClick, [] { OnQuestionAnswer.Raise(false); });
    Listen(m_QuestionGreenMarker.Button->OnClick, [] { OnQuestionGreen.Raise(); });
    Listen(m_VictoryData.ClaimRV->OnClick, &Screen_Shell::downClaimRV);
    Listen(m_VictoryData.ClaimSimple->OnClick, &Screen_Shell::downClaimSimple);
    Listen(ShellMiniGame::OnStateProgressionUpdated, &Screen_Shell::stateProgressionUpdatedCallback);
    Listen(ShellMiniGame::OnGreenMissionInit, &Screen_Shell::greenMissionInitCallback);
    Listen(ShellMiniGame::OnGreenMissionProgression, &Screen_Shell::greenMissionProgressionCallback);
}

// Resets the panels to the question card, whatever an earlier visit left showing; a state that
// wants another panel must switch it on after this call.
void Screen_Shell::Open() {
    m_GreenMissionProgression->Object().SetActive(false);
    setActive(m_QuestionGreenMarker.Root, false);
    setActive(m_BidData.Root, false);
    setActive(m_SelectYouCup, false);
    setActive(m_VictoryData.Root, false);
    setActive(m_QuestionData.Root, true);
    Screen_MiniGameBase::Open();
}

void Screen_Shell::hideIfActive(const Ref<MenuObject>& i_Object) const {
    if (i_Object && i_Object->Object().IsActiveSelf()) i_Object->StartHideAnimationAndDisable();
}

void Screen_Shell::stateProgressionUpdatedCallback(ShellMiniGame& i_Shell, ShellMiniGame::eStateProgression i_State) {
    switch (i_State) {
    case Question: Open(); break;
    case QuestionGreen:
        Open();
        setActive(m_QuestionData.Root, false);
        setActive(m_QuestionGreenMarker.Root, true);
        // The row counts this mission's rounds only, whatever was played for coins at the table before it.
        m_GreenMissionProgression->Init(i_Shell.m_GreenMissionData.RoundAmount);
        m_GreenMissionProgression->Object().SetActive(true);
        break;
    case AnimationToPrepare:
        m_QuestionData.Root->StartHideAnimationAndDisable();
        m_QuestionGreenMarker.Root->StartHideAnimationAndDisable();
        break;
    case Bid:
        setActive(m_BidData.Root, true);
        // The row is built anew for each announced Bid, so its buttons follow the coins left by
        // the last round.
        buildBids();
        hideIfActive(m_VictoryData.Root);
        break;
    case SortCups:
        // The next green round sets Bid without announcing it, so after a green win the victory
        // panel is still up when this state comes.
        hideIfActive(m_VictoryData.Root);
        m_IsBidWorks = false;
        m_BidData.Root->StartHideAnimationAndDisable();
        break;
    case SelectCup:
        hideIfActive(m_VictoryData.Root);
        setActive(m_SelectYouCup, true);
        break;
    case CupSelected: m_SelectYouCup->StartHideAnimationAndDisable(); break;
    case Completed: Close(); break;
    case Vicotry:
        m_VictoryData.InputWorks = true;
        m_VictoryData.SimpleClaimPanel->SetFormatText(ClaimSimpleAmount());
        m_VictoryData.RVClaimPanel->SetFormatText(ClaimRVAmount());
        m_VictoryData.ClaimSimple->Object().SetActive(false);
        m_VictoryData.CollectRVMultText->SetFormatText(CoinsRVMult());
        setActive(m_VictoryData.Root, true);
        // A timer left from an earlier win would show the simple claim too soon in this one.
        m_LateButton.Kill();
        m_LateButton =
            Tweens::After(*this, TimeToShowNoThanks(), [this] { m_VictoryData.ClaimSimple->Object().SetActive(true); });
        break;
    default: break;
    }
}

void Screen_Shell::buildBids() {
    ExtensionMethodsV2::RemoveAllChild(*m_BidData.BidParent);
    m_BidButtons.clear();
    const std::vector<int>& bids = GameConfig::Instance().MiniGames.Shell.Bids;
    for (size_t index = 0; index < bids.size(); ++index) {
        BidButtonRoot& button = Instantiate(m_BidData.BidButtonRootPrefab, m_BidData.BidParent.Get());
        button.Init(bids[index], int(index));
        Listen(button.OnComplete, &Screen_Shell::bidButtonCallback);
        m_BidButtons.emplace_back(button);
    }
    m_IsBidWorks = true;
}

void Screen_Shell::bidButtonCallback(int i_Bid) {
    // One bid a row: the row still takes presses while it hides, and a second one would be paid for again.
    if (!std::exchange(m_IsBidWorks, false)) return;
    // A coin button takes its coins before it raises OnComplete, so the flag above can't prevent a
    // second payment; silencing the buttons does.
    for (const Ref<BidButtonRoot>& button : m_BidButtons)
        if (button) button->SetWorks(false);
    SetBid(i_Bid);
}

// Takes no coins itself: paying is the button's part, so a green round can bid through here for
// free. m_Bid is stored first because the claim amounts come from it.
void Screen_Shell::SetBid(int i_Bid) {
    m_Bid = i_Bid;
    OnBidCompleted.Raise(i_Bid);
}

// A yes reaches the game only from the video's callback; the press alone changes no state, so the
// question stays up until then.
void Screen_Shell::downQuestionYes() {
    AdsManager::Instance().ShowRewardVideo(GameConstants::eRVPlacement::YardPlayShell,
                                           [] { OnQuestionAnswer.Raise(true); }, {});
}

void Screen_Shell::downClaimSimple() {
    if (std::exchange(m_VictoryData.InputWorks, false)) claim(ClaimSimpleAmount(), *m_VictoryData.SimpleClaimPanel);
}

void Screen_Shell::downClaimRV() {
    // The claim is used up before the video starts, so the simple button can't claim the same win
    // meanwhile; the last callback hands it back.
    if (!std::exchange(m_VictoryData.InputWorks, false)) return;
    const Ref self(*this);
    AdsManager::Instance().ShowRewardVideo(
        GameConstants::eRVPlacement::YardPlayShellClaim,
        [self] {
            if (self) self->claim(self->ClaimRVAmount(), *self->m_VictoryData.RVClaimPanel);
        },
        [self] {
            if (self) self->m_VictoryData.InputWorks = true;
        });
}

void Screen_Shell::claim(int i_Amount, ClaimPanel& i_Panel) {
    // This event sends the game on to its next round, so it is raised from the panel's callback
    // and not here at the start.
    i_Panel.StartClaimAnimation(i_Amount, [] { OnClaimCompleted.Raise(); });
}

void Screen_Shell::greenMissionInitCallback(int i_Count) {
    m_GreenMissionProgression->Init(i_Count);
}

void Screen_Shell::greenMissionProgressionCallback(bool i_IsWin) {
    // A round played for coins is none of the mission's.
    if (m_GreenMissionProgression->Object().IsActiveSelf()) m_GreenMissionProgression->AnimateNextIcon(i_IsWin);
}

} // namespace Cellblock
