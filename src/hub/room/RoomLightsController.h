#pragma once

#include "framework/Game.h"
#include "framework/config/MissionData.h"

#include <vector>

namespace Cellblock {

/// Switches the cell between its sets of lights.
class RoomLightsController final : public Component {
public:
    using eType = eRoomLightType;

    struct LightData {
        eType Type = eType::Day;
        Ref<SceneObject> Root;
    };

    std::vector<LightData> m_LightDatas;

    /// Day when no set is on.
    eType CurrentType() const;
    void SetCurrentType(eType i_Type);
};

} // namespace Cellblock
