#pragma once

namespace Cellblock {

class FigureSculptor;

/// Adds the bald head with its ears, nose, eyes, brows and mouth.
void SculptHead(FigureSculptor& i_Sculptor);

} // namespace Cellblock
