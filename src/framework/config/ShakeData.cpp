/*
 * Looks up a shake preset by its `Event` alone; `IsWork` is not consulted, so a preset with it off
 * can be returned.
 */
#include "framework/config/ShakeData.h"

#include "framework/util/FindFirst.h"

namespace Cellblock {

const ShakeData* ShakeArrayData::GetShakeData(eCameraShakeEvent i_Event) const {
    return FindFirst(m_ShakeDatas, &ShakeData::Event, i_Event);
}

} // namespace Cellblock
