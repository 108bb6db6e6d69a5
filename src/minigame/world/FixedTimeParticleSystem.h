#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/Game.h"

namespace Cellblock {

/// Runs a particle system in physics steps, so that it looks the same at any frame rate.
class FixedTimeParticleSystem final : public Component {
public:
    Ref<ParticleSystem> ps;
    bool playing = false;

    /// Starts from the beginning.
    void Play() {
        ps->Simulate(0, true);
        playing = true;
    }
    /// Freezes the particles where they are.
    void Stop() { playing = false; }

protected:
    void OnPhysicsStep() override {
        if (playing) ps->Simulate(Time::k_PhysicsStep, false);
    }
};

} // namespace Cellblock
