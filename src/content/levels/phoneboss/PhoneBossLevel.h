/*
 * Declares the builder that fills a root with the phone level.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildPhoneBoss(SceneObject& i_Root);

} // namespace Cellblock
