#pragma once

#include "minigame/characters/CharacterMoveController.h"

namespace Cellblock {

class CharacterPlayerRun;

/// Turns the joystick's events into commands for the player's walker, and takes it on scripted walks.
class PlayerMoveController final : public CharacterMoveController {
public:
    Ref<Cellblock::CharacterPlayerRun> m_CharacterPlayerRun;
    bool m_IsInputWorks = false; ///< clearing it leaves a walking player walking: call `SetIdle` too
    bool m_IsRunAnimation = false; ///< the joystick's walk is a run

    Cellblock::CharacterPlayerRun& CharacterPlayerRun() const { return *m_CharacterPlayerRun; }
    bool InputWorks() const { return m_IsInputWorks; }
    void SetInputWorks(bool i_Works) { m_IsInputWorks = i_Works; }
    bool IsRunAnimation() const { return m_IsRunAnimation; }
    /// Also changes the gait of a walk under way.
    void SetIsRunAnimation(bool i_IsRun);
    float Velocity() const override;
    float RotationVelocity() const override;

    void SetIdle();
    using CharacterMoveController::StartMove;
    void StartMove(const Points& i_Points, bool i_FinalRotation = true, Action i_OnComplete = {},
                   bool i_IsRun = false) override;
    /// Walks whichever path starts nearest to the player; of equally near ones the first.
    void StartCloseMove(const std::vector<Ref<SceneObject>>& i_Paths, bool i_FinalRotation = true,
                        Action i_OnComplete = {}, bool i_IsRun = false);

protected:
    void OnEnable() override;

private:
    void tapDownCallback();
    void tapUpCallback();
    void dragCallback(Vec2 i_Drag, float i_Power, Vec2 i_ScreenPosition);
};

} // namespace Cellblock
