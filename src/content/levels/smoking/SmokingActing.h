#pragma once

#include "content/sets/CellBlock.h"

namespace Engine {
class AnimatorLayer;
} // namespace Engine

namespace Cellblock {

class CharacterDangerousSmokingCop;

/// Which way a smoker at the cell block's smoking spot faces: to the camera, with the cop's beat behind him.
inline constexpr float k_SmokingYaw = 188;

/// The cop who walks a loop up the cell block's hallway from just past its smoking spot, munching a doughnut when he
/// stands, with his sight cone hidden. Bind him to the smoker that he watches.
CharacterDangerousSmokingCop& AddSmokingCop(SceneObject& i_Root);

/// The smoker's states, for an upper-body layer with the cigarette in his right hand: he looks innocent, lights up on
/// the first "Smoke", and then puffs while it holds; "IsFirstSmoke" tells the two apart.
void AddSmokingStates(AnimatorLayer& io_Layer);

} // namespace Cellblock
