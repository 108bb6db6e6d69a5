#pragma once

#include "minigames/stealth/securitycamera/DestroySecurityCamera.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Cellblock {

/// Shows the joystick on the way to the camera, and under it the button that starts the sabotage.
class Screen_DestroySecurityCamera final : public Screen_MiniGameBase {
public:
    using HintDestroyCameraEvent = Event<Screen_DestroySecurityCamera&>;

    static inline Global<HintDestroyCameraEvent> OnHintDestroyCamera;

    Ref<SceneObject> m_InputJoystick;
    Ref<MenuObject> m_DestroyCameraHint;

    void Open() override;
    /// For the hint's button.
    void DownDestroyCameraHint() { OnHintDestroyCamera.Raise(*this); }

protected:
    void OnEnable() override;

private:
    void stateProgressionUpdatedCallback(DestroySecurityCamera& i_DestroySecurity,
                                         DestroySecurityCamera::eStateProgression i_Progression);
};

} // namespace Cellblock
