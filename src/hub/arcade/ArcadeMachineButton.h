#pragma once

#include "framework/Game.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Cellblock {

/// A button on the arcade cabinet's display.
class ArcadeMachineButton final : public Component {
public:
    Ref<Engine::Collider> Collider; ///< what a tap's ray must hit
};

} // namespace Cellblock
