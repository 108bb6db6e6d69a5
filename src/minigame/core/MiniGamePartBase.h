#pragma once

#include "framework/Game.h"
#include "minigame/core/ShadowStartData.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Cellblock {

class CameraAnimation;

/// One self-contained piece of play, which a host starts and which reports back how it ended.
class MiniGamePartBase : public Component {
public:
    /// `FailRV`: the player declined, or did not get, a video that the part needed.
    enum class eCompletedType { Victory, FailGameplay, FailRV };
    using CompletedEvent = std::function<void(MiniGamePartBase&, eCompletedType)>;

    float m_DelayToCompletedV1 = 0; ///< real seconds from a victory to the host's callback
    float m_DelayToFailV1 = 0; ///< real seconds from a failure to the host's callback
    ShadowStartData m_ShadowStartData; ///< for the part to apply with its camera moves

protected:
    void OnEnable() override;

    /// The developers' key that skips to the part's next step.
    virtual void nextStateDebugCallback() {}
    /// Keeps the host's callback. An override calls this first, then begins to play.
    virtual void startMiniGame(CompletedEvent i_Completed) { m_OnCompleted = std::move(i_Completed); }
    /// Reports the end to the host, after the delay and never within this call. A reset cancels it.
    virtual void completed(eCompletedType i_CompletedType);
    /// Runs just before the host's callback.
    virtual void preCompletedAction() {}

    /// Plays the pose, and calls back when it is reached.
    void activateCamera(Ref<CameraAnimation> i_CameraAnimation, Action i_Action);
    /// Activates the camera's object, and calls back when the blend to it has ended.
    void activateCamera(Ref<VirtualCamera> i_Camera, Action i_Action);

private:
    CompletedEvent m_OnCompleted;
};

} // namespace Cellblock
