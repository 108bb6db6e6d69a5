/*
 * Reads and writes the rate-us switch in the remote settings, so this section keeps no copy of it.
 */
#include "services/settings/RateUsEditor.h"

#include "services/remote/RemoteSettingsManager.h"

namespace Cellblock {

bool RateUsEditor::IsRateUsEnabled() const {
    return RemoteSettings().IsRateUsEnabled.Value();
}

void RateUsEditor::SetIsRateUsEnabled(bool i_Value) {
    RemoteSettings().IsRateUsEnabled.SetToDefaultValue(i_Value, true);
}

} // namespace Cellblock
