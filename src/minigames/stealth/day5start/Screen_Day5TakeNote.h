#pragma once

#include "minigames/stealth/day5start/Day5StartNote.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

class FormattedText;

/// The note, read in close-up: the computer's log-in, and OK.
class Screen_Day5TakeNote final : public Screen_MiniGameBase {
public:
    static inline Global<Event<Screen_Day5TakeNote&>> OnOk;

    Ref<Engine::Button> m_OkButton;
    Ref<FormattedText> m_UsernamePassword; ///< a pattern of the user name and the password

    /// Also writes the log-in on the note.
    void Open() override;

protected:
    void OnEnable() override;

private:
    void progressionCallback(Day5StartNote& i_Part, Day5StartNote::eStateProgression i_Progression);
};

} // namespace Cellblock
