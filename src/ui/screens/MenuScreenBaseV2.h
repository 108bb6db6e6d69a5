#pragma once

#include "framework/config/GameConstants.h"
#include "framework/screens/MenuScreenBase.h"

namespace Cellblock {

struct MissionData;

/// A screen that opens and closes itself on game events. Its own object stays active: what shows is under `m_Root`.
/// It needs `HideOnReset` off to outlast a reset, and keeps listening even while inactive.
class MenuScreenBaseV2 : public MenuScreenBase {
public:
    enum class eTypeEvent {
        LevelStart = 0,
        LevelCompleted = 1,
        LevelFailedNoContinue = 2,
        LevelFailed = 3, ///< with a revive on offer
        GameReset = 4, ///< also once at the screen's first frame
        Continue = 5,
        LevelCompletedLastDay = 15, ///< follows `LevelCompleted` for a day's last mission
        LevelCompletedNotLastDay = 16, ///< follows it for any other
        WelcomeRoom = 21,
    };

    std::vector<eTypeEvent> m_ShowEvents;
    std::vector<eTypeEvent> m_HideEvents;
    bool m_ShowInLoadMiniGame = false; ///< open when one of `m_ShowMiniGames` has loaded
    std::vector<GameConstants::eMiniGameType> m_ShowMiniGames;
    Ref<SceneObject> m_Root;
    float m_DelayToOpen = 0; ///< seconds of game time
    bool m_IsUseAnimationClose = true;
    bool m_IsResetCloseAnimation = false; ///< a close by `GameReset` animates too

    bool IsOpen() const { return m_Root && m_Root->IsActiveSelf(); }
    float DelayToOpen() const { return m_DelayToOpen; }
    void SetDelayToOpen(float i_Seconds) { m_DelayToOpen = i_Seconds; }

    /// Opens if the event is a show event, then closes if it is a hide event.
    void CheckNewEvent(eTypeEvent i_Event);
    /// Closes with the hide animations, even if the last close was a reset's.
    void CloseTryAnim();

protected:
    void OnStart() override;
    void OpenAnim() override;
    void CloseAnim() override;

    virtual void levelStartedCallback() { CheckNewEvent(eTypeEvent::LevelStart); }
    virtual void levelCompletedCallback();
    virtual void levelFailedNoContinueCallback() { CheckNewEvent(eTypeEvent::LevelFailedNoContinue); }
    virtual void levelFailedCallback() { CheckNewEvent(eTypeEvent::LevelFailed); }
    virtual void gameResetCallback() { CheckNewEvent(eTypeEvent::GameReset); }
    virtual void levelContinueCallback() { CheckNewEvent(eTypeEvent::Continue); }
    virtual void miniGameLoadedCallback(const MissionData& i_Mission);
    virtual void freeRunMiniGameLoadedCallback(GameConstants::eMiniGameType i_GameType);

private:
    void openFor(GameConstants::eMiniGameType i_GameType);
    void stopAnims() { m_Sequence.Stop(); }
    Routine openSequence();
    Routine closeSequence();
    void showContent();
    void hideContent();

    eTypeEvent m_LastCloseEvent = eTypeEvent::LevelStart;
    RoutineHandle m_Sequence; ///< the opening or the closing
};

} // namespace Cellblock
