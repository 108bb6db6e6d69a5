/*
 * Declares one routine that works through the finger it is given.
 */
#pragma once

#include "support/Finger.h"

namespace Cellblock {

Engine::Routine WinSecurityCamera(Engine::Finger& i_Finger);

} // namespace Cellblock
