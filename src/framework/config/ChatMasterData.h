#pragma once

namespace Cellblock {

/// The pace of the phone chat.
struct ChatMasterData {
    float DelayFirst = 0; ///< seconds before the other side's first line
    float ScrollTime = 0.35f; ///< seconds
    float VelocitySpeechPlayer = -99; ///< letters a minute; 0 or less shows the text at once
    float VelocitySpeechOther = -2000; ///< letters a minute; 0 or less shows the text at once
    float DelayToShowAnswers = 0; ///< seconds
    float DelayToShowPlayerSpeech = -1; ///< seconds; 0 or less is none
    float DelayToShowOtherSpeech = 0.8f; ///< seconds
    float DelayToFail = 1; ///< seconds
    float DelayToVictory = 1; ///< seconds
};

} // namespace Cellblock
