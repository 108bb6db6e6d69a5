#pragma once

#include "framework/Game.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Cellblock {

/// Shows where a phone's notch would be, while the screen has that phone's shape.
class IphoneXDiagram final : public Component {
public:
    Ref<Engine::Canvas> Canvas; ///< found at creation
    float IphoneXAspectRatio = 2.165333f; ///< height over width; compared to two decimals

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Cellblock
