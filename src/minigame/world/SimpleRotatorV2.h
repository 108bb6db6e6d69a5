#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Spins its object about its own axes.
class SimpleRotatorV2 final : public Component {
public:
    float Speed = 0; ///< degrees a second
    Vec3 RotationVector;

protected:
    void OnUpdate() override { Object().Rotate(RotationVector * Speed * Time::Delta()); }
};

} // namespace Cellblock
