/*
 * The active roots are themselves the record of the current type: SetCurrentType switches each one
 * by its type, and CurrentType reads back the first that is on.
 */
#include "hub/room/RoomLightsController.h"

namespace Cellblock {

RoomLightsController::eType RoomLightsController::CurrentType() const {
    for (const LightData& light : m_LightDatas)
        if (light.Root && light.Root->IsActiveSelf()) return light.Type;
    return eType::Day;
}

void RoomLightsController::SetCurrentType(eType i_Type) {
    for (const LightData& light : m_LightDatas)
        if (light.Root) light.Root->SetActive(light.Type == i_Type);
}

} // namespace Cellblock
