/*
 * Opens the screen whenever one of the three exercises reaches its question or tutorial, and
 * lights the buff when the level reports its end. Each exercise has its own step enum, so the
 * lambdas drop the sender and pass the step to one template.
 */
#include "minigames/yard/gym/Screen_GymStrength.h"

#include "engine/animation/Animator.h"
#include "minigames/yard/gym/GymFreeWalkController.h"
#include "minigames/yard/gym/MiniGameGym.h"

namespace Cellblock {

void Screen_GymStrength::OnEnable() {
    Screen_MiniGameBase::OnEnable();
    Listen(MiniGameGym::OnAllCompleted, &Screen_GymStrength::allCompletedCallback);
    // Only the free walk's end closes the screen here; the level's own end leaves it open.
    Listen(GymFreeWalkController::OnGymCompleted, [this] { Close(); });
    Listen(Treadmill::OnStateProgressionUpdated,
           [this](Treadmill&, Treadmill::eStateProgression i_Step) { progressionCallback(i_Step); });
    Listen(Kettlebell::OnStateProgressionUpdated,
           [this](Kettlebell&, Kettlebell::eStateProgression i_Step) { progressionCallback(i_Step); });
    Listen(GymBarbell::OnStateProgressionUpdated,
           [this](GymBarbell&, GymBarbell::eStateProgression i_Step) { progressionCallback(i_Step); });
}

void Screen_GymStrength::allCompletedCallback() {
    if (m_BuffAnimator) m_BuffAnimator->SetBool(k_Active, true);
}

} // namespace Cellblock
