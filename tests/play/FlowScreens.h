#pragma once

#include "framework/Game.h"
#include "support/Finger.h"

namespace Cellblock {

// How a player gets through the screens between and within missions. Each script can take over at any point of its
// screen, waits for it to open if it has not yet, and ends when it has closed.

enum class eVideos {
    Watch, ///< every one that is on offer and loaded
    Decline,
};

/// Takes the coins, and the prize if it is full and videos are watched.
Routine ClaimMission(Finger& i_Finger, eVideos i_Videos);
/// Stops the needle, and claims or skips the bonus.
Routine FinishDay(Finger& i_Finger, eVideos i_Videos);
Routine RetryMission(Finger& i_Finger);
Routine AnswerRevive(Finger& i_Finger, eVideos i_Videos);
/// The question at a free-run marker. With `Watch` it waits for a video to load.
Routine AnswerVideoQuestion(Finger& i_Finger, eVideos i_Videos);
Routine AnswerCoinOffer(Finger& i_Finger, eVideos i_Videos);
Routine ClaimSideVictory(Finger& i_Finger, eVideos i_Videos);

/// Whether one of the screens above is open.
bool IsFlowScreenOpen();
/// Gets through whichever of them is open; does nothing if none is.
Routine PassFlowScreen(Finger& i_Finger, eVideos i_Videos);

/// Whether a chat is on screen, in whichever screen.
bool IsChatOpen();
/// Answers so as to win or to lose the chat, and ends when it has reported its result.
Routine PlayChat(Finger& i_Finger, bool i_ToWin);

} // namespace Cellblock
