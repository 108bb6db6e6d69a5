#pragma once

#include "hub/freerun/FreeRunV2.h"
#include "minigame/core/MiniGameBase.h"
#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class Day6MiniGamePartBase;
class Marker;
class PlayerMoveController;
class ShadowInitController;

/// A mission that is one part behind a green marker. After a failure the retry starts the part by itself.
/// It must lie outside the marker's own object.
class GreenMiniGameController final : public MiniGameBase {
public:
    Ref<Day6MiniGamePartBase> m_Day6MiniGamePartBase;
    Ref<Marker> m_Marker;
    Ref<PlayerMoveController> m_PlayerMoveController;
    float m_DelayToCompleted = 0; ///< seconds
    float m_DelayToFail = 0; ///< seconds
    bool m_SetPlayerEnterPositionInFail = false;
    FreeRunV2::ePlayerEnterPosition m_PlayerEnterPosition = FreeRunV2::ePlayerEnterPosition::JailDefault;
    Ref<ShadowInitController> m_CompletedShadow; ///< optional

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine resumePart();
    void steppedOnCallback();
    void arrivedCallback();
    void partFinishedCallback(MiniGamePartBase::eCompletedType i_CompletedType);

    bool m_MarkerWorks = true;
};

} // namespace Cellblock
