#pragma once

#include "framework/Game.h"
#include "framework/config/RangeValue.h"
#include "framework/util/EnumName.h"

namespace Engine {
class Animator;
}

namespace Cellblock {

/// One cup of the shell table, with the ball that may lie under it. It lifts to show what it hides, and changes places
/// with another cup along a curve that swings out sideways and back.
class ShellCup final : public Component {
public:
    /// The cup's animator; the game sets only the bool `Open`.
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, Show, Open)

    Ref<Engine::Animator> m_Animator; ///< the cup's own object's when null at creation
    Ref<SceneObject> m_Ball; ///< may be null
    RangeValue m_MoveOffsetXRange; ///< metres of sideways swing, from a short swap to a long one
    RangeValue m_MoveOffsetXRangeDistance; ///< metres of swap over which that swing grows
    bool m_AnimationToNewPosition = false; ///< a swap is under way

    bool IsBall() const;
    /// Shows or hides the ball; nothing without one.
    void SetIsBall(bool i_IsBall);

    /// Lifts the cup, and lowers it again after that many real seconds if they are above 0.
    void Open(float i_Time);
    void Close();
    /// Moves the cup to a point of its parent's space at metres a second, swinging to the side of `i_Dir`'s sign.
    void AnimationToNewPosition(Vec3 i_Target, float i_Velocity, int i_Dir);

protected:
    void OnCreate() override;

private:
    Routine moveToNewPosition(Vec3 i_Target, float i_Velocity, int i_Dir);
    void setOpen(bool i_IsOpen);

    RoutineHandle m_Move;
};

} // namespace Cellblock
