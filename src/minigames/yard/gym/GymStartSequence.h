#pragma once

#include "framework/Game.h"

namespace Cellblock {

class CharacterController;
class GymFreeWalkController;

/// Puts the player straight into the gym in its wear, as when he comes back to it. The machines' markers stay hidden
/// until he changes at the lockers; the lockers' marker lets him change back and leave.
class GymStartSequence final : public Component {
public:
    Ref<CharacterController> m_Player;
    Ref<GymFreeWalkController> m_GymFreeWalkController;

protected:
    void OnStart() override { StartRoutine(startSequence()); }

private:
    Routine startSequence();
};

/// A spectator in the gym, who claps at every won exercise.
class CharacterGymCrowd final : public Component {
public:
    Ref<CharacterController> m_Controller;

protected:
    void OnEnable() override;
};

} // namespace Cellblock
