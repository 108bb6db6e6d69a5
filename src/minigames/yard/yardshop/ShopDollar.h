#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
}

namespace Cellblock {

class GameObjectTweenMovement;

/// One bill of the suitcase, with its value printed on it.
class ShopDollar final : public Component {
public:
    Ref<Engine::Label> Text;
    Ref<GameObjectTweenMovement> m_GameObjectTweenMovement;

    /// Writes the value on the bill.
    void SetValue(int i_Value);
    /// Moves the bill to the point at metres a second, easing out, then calls back.
    void MoveBySpeed(Vec3 i_Target, float i_Speed, Action i_OnComplete = {});
};

} // namespace Cellblock
