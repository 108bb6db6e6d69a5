#pragma once

#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class CharacterController;
class PlayerMoveController;

/// One of the gym's exercises. A host starts it on the player; it walks him to its machine, asks for a video unless the
/// run is free, teaches, plays, and reports back. A won exercise makes the player one level more muscular.
class GymMiniGameBase : public MiniGamePartBase {
public:
    static inline Global<Event<GymMiniGameBase&, bool>> OnGymCompleted; ///< the exercise, and whether it was won

    /// Ignored unless the exercise is waiting, with both the character and the mover given. The callback comes once,
    /// at the end of the run; a free run asks for no video.
    virtual void StartMiniGame(CharacterController* i_Player, PlayerMoveController* i_PlayerMoveController,
                               bool i_IsFree, CompletedEvent i_CompletedEvent) = 0;

protected:
    /// Raises `OnGymCompleted` now, and calls back after the delay.
    void completed(eCompletedType i_CompletedType) override;

    /// Stores one buff level more, and shows the player's muscles grow to it.
    static void raiseBuff(CharacterController& io_Player);
    /// Walks the player along whichever path starts nearest, with his joystick off.
    static void walkToMachine(PlayerMoveController& io_Mover, const std::vector<Ref<SceneObject>>& i_Paths,
                              Action i_OnArrived);
    /// Calls back half a second of real time from now, for the return to waiting.
    void afterCompleted(Action i_Action);
};

} // namespace Cellblock
