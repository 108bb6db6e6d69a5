/*
 * Passes a request for shadows on to the stage that holds the settings, and does nothing when that
 * stage is unset.
 */
#include "hub/freerun/ShadowInitControllers.h"

#include "hub/freerun/FreeRunV2Jail.h"
#include "hub/freerun/FreeRunV2Yard.h"

namespace Cellblock {

void ShadowInitControllerJail::ReInitShadow() {
    if (m_Day6Jail) m_Day6Jail->ReInitShadow();
}

void ShadowInitControllerYard::ReInitShadow() {
    if (m_Day6Yard) m_Day6Yard->ReInitShadow();
}

} // namespace Cellblock
