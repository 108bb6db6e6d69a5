#pragma once

#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

class Day6MiniGamePartBase;

/// Asks whether to watch a video to play the part behind the marker that the player has stepped on.
class Screen_MiniGameRV final : public Screen_MiniGameBase {
public:
    /// Raised once the video has been watched.
    static inline Global<Event<Screen_MiniGameRV&>> OnQuestionYes;
    static inline Global<Event<Screen_MiniGameRV&>> OnQuestionNo;

    Ref<Label> m_Title;
    QuestionData m_QuestionData;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void activatedMarkerCallback(Day6MiniGamePartBase& i_Part);
    void downYes();
    void answer(const Event<Screen_MiniGameRV&>& i_Answer);

    GameConstants::eRVPlacement m_RVPlacement = GameConstants::eRVPlacement::Treadmill;
    bool m_IsAsking = false; ///< its buttons can still be hit while it animates out
};

} // namespace Cellblock
