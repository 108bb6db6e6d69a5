#pragma once

#include "support/Finger.h"

namespace Cellblock {

class GymBarbell;
class Kettlebell;
class Treadmill;

/// Does what the gym's exercise under way asks for now: closes its tutorial, runs, swings or lifts.
Engine::Routine PlayExercise(Engine::Finger& i_Finger, const Treadmill& i_Treadmill, const Kettlebell& i_Kettlebell,
                             const GymBarbell& i_Barbell);
/// The gym level's morning, and the same workout in the jail's gym.
Engine::Routine WinGymTreadmill(Engine::Finger& i_Finger);

} // namespace Cellblock
