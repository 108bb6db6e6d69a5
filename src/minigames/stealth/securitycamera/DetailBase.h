#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Cellblock {

/// A part that input works out of its seat, that then falls away, and that comes back to be fitted again.
class DetailBase : public Component {
public:
    enum class eState { InGood, GotoExit, InExit, GotoGood };
    using StateUpdatedEvent = Event<DetailBase&>;

    struct MoveAnimationsData {
        Ref<SceneObject> FallPosition; ///< a sibling: its local position is read
        float FallVelocity = 4; ///< metres a second
        float FallDelay = 0.35f; ///< seconds
        float BackVelocity = 4; ///< metres a second
    };

    StateUpdatedEvent OnStateUpdated;

    Ref<SceneObject> m_ActionTip; ///< shown while it is to be taken out; may be null
    Ref<SceneObject> m_RepairTip; ///< shown while it is to be put back; may be null
    std::vector<Ref<Collider>> m_InputTriggers; ///< enabled only while it can be moved
    MoveAnimationsData m_MoveAnimationsData;

    eState State() const { return m_State; }
    /// The present state is ignored.
    void SetState(eState i_State);
    float MoveDir() const { return m_State == eState::GotoGood ? 1 : -1; }
    bool IsMoveState() const { return m_State == eState::GotoExit || m_State == eState::GotoGood; }
    bool IsInExit() const { return m_State == eState::InExit; }
    bool IsInGood() const { return m_State == eState::InGood; }

    /// The seated pose and the place where it comes free, in the parent's space.
    Vec3 OriginalPosition() const { return m_OriginalPosition; }
    Quat OriginalRotation() const { return m_OriginalRotation; }
    virtual Vec3 ExitPosition() const { return m_OriginalPosition; }

    virtual void StartGotoExit();
    /// It flies back to its exit position from wherever it lies.
    virtual void StartGotoGood();

protected:
    void OnStart() override;
    void OnDisable() override { m_MoveTweener.Kill(); }

    /// Remembers the seated pose.
    virtual void initSave();
    void initSaveIfNeeded();
    void putInSeat();
    /// Places it as far along as `m_MoveProgress` says, and ends the move once that is above 1.
    void applyProgress();

    float m_MoveProgress = 0;

private:
    void showTip(SceneObject* i_Tip, bool i_IsShown);
    void enableInputTriggers(bool i_IsEnabled);
    void moveToPosition(Vec3 i_Position, float i_Velocity, float i_Delay);

    eState m_State = eState::InGood;
    Vec3 m_OriginalPosition;
    Quat m_OriginalRotation;
    bool m_WasInit = false;
    Tween m_MoveTweener;
};

} // namespace Cellblock
