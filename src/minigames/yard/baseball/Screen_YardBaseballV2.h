#pragma once

#include "minigames/yard/baseball/Baseball.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class BaseballAim;
class MiniGameBase;

/// The batting screen of a round that a marker of the open yard has started, for a video or as the mission. It leaves
/// a round that a level runs to that level's own screen.
class Screen_YardBaseballV2 final : public Screen_MiniGameBase {
public:
    static inline Global<Event<Screen_YardBaseballV2&>> OnAimHintClosed;

    Ref<Cellblock::BaseballAim> m_BaseballAim;
    StartHintData m_AimHintData;

protected:
    void OnEnable() override;

private:
    void markerStartedCallback(Day6MiniGamePartBase& i_Part);
    void greenStartedCallback(MiniGameBase& i_MiniGame);
    void stateProgressionUpdatedCallback(Baseball& i_Baseball, Baseball::eStateProgression i_Progression);

    Ref<Baseball> m_Baseball; ///< the round that a marker started
};

} // namespace Cellblock
