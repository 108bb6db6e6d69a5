#pragma once

#include "minigames/chores/cleanthewindow/CleanTheWindow.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// The window's tutorial panel, open from the walk to the window until it is washed.
class Screen_CleanTheWindow final : public Screen_MiniGameBase {
public:
    static inline Global<Event<>> OnTutorialClosed;

    InfoScreenData m_Tutorial;

    void Open() override;

protected:
    void OnEnable() override;

private:
    void progressionCallback(CleanTheWindow& i_Part, CleanTheWindow::eStateProgression i_State);
};

} // namespace Cellblock
