#pragma once

#include "framework/util/EnumName.h"
#include "minigame/core/Day6MiniGamePartBase.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class NewParentAnimation;

/// The floor cleaning, as a part that a free-run marker starts.
class CleanTheFloorV2 final : public Day6MiniGamePartBase {
public:
    CELLBLOCK_NESTED_ENUM(eAnimatorParameters, CleanTheFloor)

    struct CamerasData {
        Ref<VirtualCamera> HintCleanTheFloorCamera, HintDontTouchObjectCamera, InputHintCamera, MinigameCamera,
            WinCamera, Exit;
    };

    CamerasData m_CamerasData;
    Ref<NewParentAnimation> m_NewParentBrushAnimation;

    void ActivateExitCamera();
    void DeactivateAllCameras();
    /// Takes the brush from the player at once.
    void RemoveBrush();
};

} // namespace Cellblock
