#pragma once

#include "minigames/yard/gym/GymBarbell.h"
#include "minigames/yard/gym/Kettlebell.h"
#include "minigames/yard/gym/Treadmill.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class GymFreeWalkController;
class MiniGameGym;

/// How strong the player is: it comes up when an exercise asks or teaches, and lights up when the gym is done.
class Screen_GymStrength final : public Screen_MiniGameBase {
public:
    static constexpr const char* k_Active = "Active";

    Ref<Animator> m_BuffAnimator; ///< may be null

protected:
    void OnEnable() override;

private:
    template <class TStep>
    void progressionCallback(TStep i_Step) {
        if (i_Step == TStep::Question || i_Step == TStep::Tutorial) Open();
    }
    void allCompletedCallback();
};

} // namespace Cellblock
