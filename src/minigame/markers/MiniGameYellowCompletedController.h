#pragma once

#include "hub/freerun/FreeRunV2.h"
#include "minigame/markers/SideFailData.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;
class PlayerMoveController;

/// Ends a side game that a yellow marker loaded: the pay or the bad news, a walk out, and a reset into the free run.
class MiniGameYellowCompletedController final : public Component {
public:
    using FailData = SideFailData;

    Ref<SceneObject> m_ExitPath;
    float m_DelayToVictory = 0.8f; ///< seconds of real time
    Ref<CameraAnimation> m_WinCamera; ///< optional
    FailData m_FailData{.TimeFailUi = 2, .DelayToExit = 1.5f};
    Ref<CameraAnimation> m_ExitCamera; ///< optional
    Ref<VirtualCamera> m_ExitCameraVirtual; ///< optional
    FreeRunV2::eFreeRunStage m_FreeRunStage = FreeRunV2::eFreeRunStage::Jail;
    FreeRunV2::ePlayerEnterPosition m_PlayerPosition = FreeRunV2::ePlayerEnterPosition::JailDefault;

    void StartCompletedSequence(PlayerMoveController& i_PlayerMoveController);
    void StartFailSequence(PlayerMoveController& i_PlayerMoveController);

protected:
    void OnEnable() override;

private:
    void startExit();
    void exitWalkedCallback();

    Ref<PlayerMoveController> m_PlayerMoveController;
};

} // namespace Cellblock
