#pragma once

#include "content/sets/Gym.h"

namespace Cellblock {

class GymBarbell;
class Kettlebell;
class Treadmill;

/// The gym's three exercises, each on its machine, with their paths, poses and effects.
struct GymExercises {
    Cellblock::Treadmill& Treadmill;
    Cellblock::Kettlebell& Kettlebell;
    GymBarbell& Barbell;
};

GymExercises AddGymExercises(SceneObject& i_Root, const Gym& i_Gym);

/// The morning in the gym: a change of clothes, then the treadmill, the kettlebell and the bench.
void BuildGymTreadmill(SceneObject& i_Root);

} // namespace Cellblock
