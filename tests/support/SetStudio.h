#pragma once

#include "content/kit/Cameras.h"
#include "engine/render/Picture.h"

namespace Cellblock {

inline constexpr IVec2 k_Phone{540, 960}, k_TallPhone{411, 960}, k_Tablet{720, 960};

/// The running scene from a shot, as the game's camera would show it in a window of that size. Whatever the scene
/// leaves empty is magenta.
Picture Photograph(const Shot& i_Shot, IVec2 i_Window = k_Phone);
/// How many pixels of a photograph show nothing.
int CountEmpty(const Picture& i_Photograph);

} // namespace Cellblock
