#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterController;
class MoveByPath;

/// Keeps a character walking along its path, for as long as it is enabled.
class CharacterAutoRun final : public Component {
public:
    Ref<CharacterController> m_CharacterController;
    Ref<MoveByPath> m_MoveByPath;
    float m_Velocity = 0; ///< metres a second

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void playWalk();
};

} // namespace Cellblock
