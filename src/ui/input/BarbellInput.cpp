/*
 * Turns taps into the steps of a lift: a tap raises the fill, each frame drains it, and passing 1
 * finishes the step. The root object's active flag is also the working state, so hiding it stops
 * both taps and drain until the exercise reports its new state.
 */
#include "ui/input/BarbellInput.h"

#include "engine/ui/Image.h"
#include "framework/config/GameConfig.h"
#include "framework/config/minigames/GymData.h"
#include "minigames/yard/gym/GymBarbell.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

namespace {

const MiniGamesData::GymData::BarbellData& tuning() {
    return GameConfig::Instance().MiniGames.Gym.Barbell;
}

} // namespace

const MiniGamesData::GymData::BarbellData::StepData* BarbellInput::CurrentStep() const {
    const auto& steps = tuning().Steps;
    return m_Index >= 0 && m_Index < std::ssize(steps) ? &steps[std::size_t(m_Index)] : nullptr;
}

float BarbellInput::DownAdd() const {
    const auto* step = CurrentStep();
    return step ? step->DownAdd : 0.2f;
}

float BarbellInput::VelocityRemove() const {
    const auto* step = CurrentStep();
    return step ? step->VelocityRemove : 2.f;
}

void BarbellInput::OnEnable() {
    m_Index = 0;
    m_Progression->SetFillAmount(0);
    setIsWork(true);
    Listen(GymBarbell::OnStateBarbelUpdated, [this] { setIsWork(true); });
    Listen(ButtonJoystickBase::TapDownListeners, &BarbellInput::tapDownCallback);
}

void BarbellInput::OnUpdate() {
    if (IsWork()) m_Progression->SetFillAmount(m_Progression->FillAmount() - tuning().VelocityRemove * Time::Delta());
}

void BarbellInput::setIsWork(bool i_IsWork) {
    if (m_Root) m_Root->SetActive(i_IsWork);
}

void BarbellInput::tapDownCallback() {
    const auto& steps = tuning().Steps;
    if (!IsWork() || m_Index >= std::ssize(steps)) return;
    // Read before the event, so its listeners cannot change how this tap counts. A step without
    // this flag is finished by a single tap.
    const bool needsFilling = steps[m_Index].IsWork;
    OnTapDown.Raise();
    if (needsFilling) {
        const float fill = m_Progression->FillAmount() + tuning().DownAdd;
        m_Progression->SetFillAmount(fill);
        // Exactly full is not enough. With 0.25 a tap and no drain, the fourth tap reaches 1 and
        // the fifth finishes the step.
        if (fill <= 1) return;
    }

    // Listeners get the finished index before it moves on. The bar is hidden after they return, so
    // a request for the next step has to come later than this event.
    OnStateUpdated.Raise(m_Index);
    ++m_Index;
    setIsWork(false);
    if (m_Index < std::ssize(steps))
        m_Progression->SetFillAmount(0);
    else
        OnCompleted.Raise();
}

} // namespace Cellblock
