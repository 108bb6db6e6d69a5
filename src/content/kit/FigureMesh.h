#pragma once

#include "content/kit/Outfit.h"

namespace Engine {
class Mesh;
}

namespace Cellblock {

/// The skinned mesh of an outfit, for the bones of FigureRig::Joints; blend shape 0 is the muscle buff. It is made once
/// for each outfit name.
std::shared_ptr<Mesh> FigureMesh(const Outfit& i_Outfit);
/// A lighter copy of it for a figure seen small, made once for each outfit name.
std::shared_ptr<Mesh> CoarseFigureMesh(const Outfit& i_Outfit);

} // namespace Cellblock
