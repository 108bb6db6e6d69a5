#pragma once

#include "framework/Game.h"

namespace Cellblock {

/// Spins its object steadily about its own axes.
class SimpleRotator final : public Component {
public:
    enum class eUpdateType { Update, PhysicsStep, LateUpdate };

    eUpdateType UpdateType = eUpdateType::Update;
    float Speed = 0;
    Vec3 RotationVector; ///< degrees a second for each unit of speed

    void Rotate() const { Object().Rotate(RotationVector * Speed * Time::Delta()); }

protected:
    void OnUpdate() override { rotateIn(eUpdateType::Update); }
    void OnPhysicsStep() override { rotateIn(eUpdateType::PhysicsStep); }
    void OnLateUpdate() override { rotateIn(eUpdateType::LateUpdate); }

private:
    void rotateIn(eUpdateType i_Moment) const {
        if (UpdateType == i_Moment) Rotate();
    }
};

} // namespace Cellblock
