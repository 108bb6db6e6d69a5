#pragma once

#include "framework/Game.h"
#include "framework/util/EnumName.h"

#include <functional>

namespace Cellblock {

class HackPC;

/// One puzzle on the hacked PC's screen. `HackPC` starts it; it plays until solved and then reports, after its delay.
/// While its object is active it hears every tap and drag on the screen.
class HackPCMiniGameBase : public Component {
public:
    CELLBLOCK_NESTED_ENUM(eState, WaitStart, MiniGame, Completed);
    using CompletedEvent = std::function<void(bool i_IsVictory)>;

    CompletedEvent m_OnCompleted;
    Ref<HackPC> m_HackPC;
    float m_DelayToCompletedV1 = 0; ///< real seconds from a victory to the report
    float m_DelayToFailV1 = 0; ///< real seconds from a failure to the report
    eState m_State = eState::WaitStart;

    /// Keeps the owner and its handler, and shows the puzzle.
    virtual void StartMiniGame(HackPC& i_HackPc, CompletedEvent i_Completed);

protected:
    void OnEnable() override;

    virtual void tapDownCallback(Vec2 /*i_Position*/) {}
    virtual void tapUpCallback() {}
    virtual void dragCallback(Vec2 /*i_Drag*/, float /*i_Power*/, Vec2 /*i_Position*/) {}
    /// Reports after the delay, never within this call; `preCompletedAction` runs just before.
    virtual void completed(bool i_IsVictory);
    /// Hides the puzzle.
    virtual void preCompletedAction();
};

} // namespace Cellblock
