/*
 * Runs a timing bar through `ZoneInput`, one zone size for each good tap needed. A tap pauses the
 * cursor, is judged where the cursor stopped, and is then reported through `OnDown`. Unless it was
 * the last, a routine sets the cursor moving again.
 */
#include "ui/input/DeathChairRemoveHelmetInput.h"

#include "framework/config/GameConfig.h"
#include "framework/config/minigames/DeathChairData.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/input/ZoneInput.h"

namespace Cellblock {

namespace {

const MiniGamesData::DeathChairData::HelmetData& tuning() {
    return GameConfig::Instance().MiniGames.DeathChair.Helmet;
}

} // namespace

void DeathChairRemoveHelmetInput::OnEnable() {
    m_InputIndex = 0;
    m_State = eState::WaitInput;
    m_ZoneInput->StartProgress(tuning().MoveTime, tuning().Ease);
    m_ZoneInput->SetGoodZoneSize(tuning().InputZoneSizes.at(0));
    Listen(ButtonJoystickBase::TapDownListeners, &DeathChairRemoveHelmetInput::tapDownCallback);
}

void DeathChairRemoveHelmetInput::tapDownCallback() {
    if (m_State != eState::WaitInput) return;
    m_ZoneInput->PauseProgress();
    const bool isGood = m_ZoneInput->IsGood();
    // A good tap leaves the state at `WaitInput`, so another can count before the cursor resumes.
    // With three sizes, the first two good taps bring in the second and third, and the third tap
    // completes the task.
    if (!isGood)
        m_State = eState::WaitWrong;
    else if (++m_InputIndex < tuning().InputZoneSizes.size())
        m_ZoneInput->SetZoneSize(tuning().InputZoneSizes[m_InputIndex], 0.1f);
    else
        m_State = eState::Completed;

    if (m_State != eState::Completed) StartRoutine(resume());
    OnDown.Raise(isGood, m_State == eState::Completed);
}

Routine DeathChairRemoveHelmetInput::resume() {
    co_await Seconds{0.2f};
    if (m_State == eState::Completed) co_return; // by a quick second tap during this pause
    m_ZoneInput->ResumeProgress();
    m_State = eState::WaitInput;
}

} // namespace Cellblock
