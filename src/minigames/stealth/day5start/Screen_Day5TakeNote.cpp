/*
 * Fills the note from the Day5 config and lets Day5StartNote's progression open and close it:
 * NoteUI opens, ShowDoor closes, other stages leave it alone. OK only raises OnOk, so the screen
 * stays up until ShowDoor arrives.
 */
#include "minigames/stealth/day5start/Screen_Day5TakeNote.h"

#include "engine/ui/Button.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/Day5Data.h"
#include "ui/screens/FormattedText.h"

namespace Cellblock {

void Screen_Day5TakeNote::Open() {
    const MiniGamesData::Day5Data& login = GameConfig::Instance().MiniGames.Day5;
    // Written before the base opens, so the text is already in place by then.
    if (m_UsernamePassword) m_UsernamePassword->SetFormatText(login.Username, login.Password);
    Screen_MiniGameBase::Open();
}

void Screen_Day5TakeNote::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    if (m_OkButton) Listen(m_OkButton->OnClick, [this] { OnOk.Raise(*this); });
    Listen(Day5StartNote::OnStateProgressionUpdated, &Screen_Day5TakeNote::progressionCallback);
}

void Screen_Day5TakeNote::progressionCallback(Day5StartNote&, Day5StartNote::eStateProgression i_Progression) {
    if (i_Progression == Day5StartNote::eStateProgression::NoteUI) Open();
    if (i_Progression == Day5StartNote::eStateProgression::ShowDoor) Close();
}

} // namespace Cellblock
