/*
 * Carries a puzzle from start to report: it passes screen input to overridable callbacks, keeps
 * the owner and handler given at the start, and sends the result back through a delayed call.
 */
#include "minigames/stealth/hackpc/HackPCMiniGameBase.h"

#include "engine/tween/Tweens.h"
#include "minigames/stealth/hackpc/HackPC.h"
#include "ui/input/ButtonJoystickBase.h"

namespace Cellblock {

void HackPCMiniGameBase::OnEnable() {
    Listen(ButtonJoystickBase::TapDownListeners, [this](Vec2 i_Position) { tapDownCallback(i_Position); });
    Listen(ButtonJoystickBase::TapUpListeners, [this] { tapUpCallback(); });
    Listen(ButtonJoystickBase::DragListeners,
           [this](Vec2 i_Drag, float i_Power, Vec2 i_Position) { dragCallback(i_Drag, i_Power, i_Position); });
}

void HackPCMiniGameBase::StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed) {
    m_HackPC = i_HackPc;
    m_OnCompleted = std::move(i_Completed);
    m_State = eState::MiniGame;
    Object().SetActive(true);
}

void HackPCMiniGameBase::completed(bool i_IsVictory) {
    Tweens::After(*this, i_IsVictory ? m_DelayToCompletedV1 : m_DelayToFailV1, [this, i_IsVictory] {
        // Hiding comes first, as the report may start the next puzzle at once.
        preCompletedAction();
        // Called through a local copy, which stays whole even if the handler leads to
        // m_OnCompleted being replaced.
        if (const CompletedEvent report = m_OnCompleted) report(i_IsVictory);
    });
}

void HackPCMiniGameBase::preCompletedAction() {
    Object().SetActive(false);
}

} // namespace Cellblock
