/*
 * Declares the builder that fills an object with the consent screen.
 */
#pragma once

#include "framework/Game.h"

namespace Cellblock {

void BuildConsentScreen(SceneObject& i_Screen);

} // namespace Cellblock
