/*
 * Runs the common stage start, then applies the yard's shadows and background.
 */
#include "hub/freerun/FreeRunV2Yard.h"

namespace Cellblock {

void FreeRunV2Yard::OnStart() {
    FreeRunV2Base::OnStart();
    m_ShadowStartData.Init(-1, 0);
    m_BackgroundColorData.Apply();
}

} // namespace Cellblock
