#pragma once

#include "engine/tween/Tween.h"
#include "minigames/yard/shell/ShellMiniGame.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class BidButtonRoot;
class ClaimPanel;
class FormattedText;
class ShellGreenMissionProgression;

/// The shell game's screen: the question at the table, the green mission's card and rounds, the row of bids, the
/// prompt to pick a cup, and the claim of a win.
class Screen_Shell final : public Screen_MiniGameBase {
public:
    struct BidData {
        Ref<MenuObject> Root;
        Ref<SceneObject> BidParent;
        Template<BidButtonRoot> BidButtonRootPrefab;
    };
    struct VictoryData {
        bool InputWorks = false; ///< a claim may still start
        Ref<MenuObject> Root;
        Ref<ClaimPanel> SimpleClaimPanel, RVClaimPanel;
        Ref<FormattedText> CollectRVMultText;
        Ref<Button> ClaimSimple, ClaimRV;
    };

    static inline Global<Event<bool>> OnQuestionAnswer;
    /// The bid of the round.
    static inline Global<Event<int>> OnBidCompleted;
    static inline Global<Event<>> OnQuestionGreen;
    static inline Global<Event<>> OnClose;
    /// The win's coins have all arrived.
    static inline Global<Event<>> OnClaimCompleted;

    QuestionData m_QuestionData;
    InfoScreenData m_QuestionGreenMarker;
    BidData m_BidData;
    Ref<Button> m_ButtonClose;
    Ref<MenuObject> m_SelectYouCup;
    VictoryData m_VictoryData;
    Ref<ShellGreenMissionProgression> m_GreenMissionProgression;
    int m_Bid = 0; ///< coins

    int ClaimSimpleAmount() const { return m_Bid * 2; }
    int ClaimRVAmount() const;

    /// Bids for the player, as a bid button does.
    void SetBid(int i_Bid);
    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(ShellMiniGame& i_Shell, ShellMiniGame::eStateProgression i_State);
    void greenMissionInitCallback(int i_Count);
    void greenMissionProgressionCallback(bool i_IsWin);
    void downQuestionYes();
    void downClaimSimple();
    void downClaimRV();
    void claim(int i_Amount, ClaimPanel& i_Panel);
    void buildBids();
    void bidButtonCallback(int i_Bid);
    void hideIfActive(const Ref<MenuObject>& i_Object) const;

    std::vector<Ref<BidButtonRoot>> m_BidButtons;
    bool m_IsBidWorks = false; ///< the row takes one bid
    Tween m_LateButton;
};

} // namespace Cellblock
