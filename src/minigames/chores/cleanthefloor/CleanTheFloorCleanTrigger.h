#pragma once

#include "framework/Game.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Cellblock {

/// The brush's trigger volume: it sweeps up the litter it meets, and counts a bump into what is to be avoided at most
/// once in each cooldown.
class CleanTheFloorCleanTrigger final : public Component {
public:
    float m_RechargeAfterAvoidDuration = 3; ///< seconds of real time after a counted bump
    bool m_IsAvoidObjectTriggered = false; ///< the cooldown runs

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& i_Other) override;

private:
    int m_Cooldown = 0; ///< numbers the cooldowns, so that the end of one that was cut short is ignored
};

} // namespace Cellblock
