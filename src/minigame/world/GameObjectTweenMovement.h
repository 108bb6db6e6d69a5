#pragma once

#include "engine/tween/Tweens.h"
#include "framework/Game.h"

namespace Cellblock {

/// Moves its object to a point of the world. A move that is replaced or stopped never calls back.
class GameObjectTweenMovement final : public Component {
public:
    void MoveByTime(Vec3 i_Target, float i_Time, Action i_OnComplete = {}) {
        StopMove();
        m_MoveTween = Tweens::Move(Object(), i_Target, i_Time).Ease(eEase::OutSine).OnComplete(std::move(i_OnComplete));
    }
    /// The speed is metres a second.
    void MoveBySpeed(Vec3 i_Target, float i_Speed, Action i_OnComplete = {}) {
        MoveByTime(i_Target, Distance(Object().Position(), i_Target) / i_Speed, std::move(i_OnComplete));
    }
    void StopMove() { m_MoveTween.Kill(); }

private:
    Tween m_MoveTween;
};

} // namespace Cellblock
