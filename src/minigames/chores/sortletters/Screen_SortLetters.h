#pragma once

#include "minigames/chores/sortletters/SortLetters.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class FormattedText;

/// The mail screen: the tutorial, then the seconds left, which warn once as they run low.
class Screen_SortLetters final : public Screen_MiniGameBase {
public:
    static constexpr const char* k_Fail = "Fail"; ///< the timer animator's trigger

    struct TimerScreenData {
        Ref<MenuObject> Root;
        Ref<FormattedText> Text; ///< takes the seconds left
        Ref<Engine::Animator> Animator;
        int DangerAnimationTime = 10; ///< seconds left from which it warns
        bool WasDangerAnimation = false;
    };

    static inline Global<Event<>> OnTutorial;

    InfoScreenData m_Tutorial;
    TimerScreenData m_TimerScreenData;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(SortLetters& i_Part, SortLetters::eStateProgression i_Progression);
    void timeUpdatedCallback(float i_TimeNow, float i_FullTime);
};

} // namespace Cellblock
