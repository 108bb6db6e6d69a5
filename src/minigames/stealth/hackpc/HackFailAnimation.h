#pragma once

#include "framework/Game.h"

#include <vector>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class CharacterController;
class CharacterMoveController;

/// The alarm's end of a break-in: guards run in along their paths and glare at the player, and the doors fly open.
class HackFailAnimation final : public Component {
public:
    struct GuardData {
        Ref<Cellblock::CharacterController> CharacterController;
        Ref<Cellblock::CharacterMoveController> CharacterMoveController;
        Ref<SceneObject> Path; ///< its children are the points in order
    };

    std::vector<GuardData> m_GuardDatas;
    std::vector<Ref<Engine::Animator>> m_Doors;

    /// Shows its object and starts the scene a frame later. Guards that are missing or inactive stay out of it.
    void StartFailAnimation();

private:
    Routine failAnimation();
};

} // namespace Cellblock
