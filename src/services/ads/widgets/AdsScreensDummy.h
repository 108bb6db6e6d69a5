#pragma once

#include "framework/Game.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Cellblock {

/// While dummy ads are on, shows a placeholder for each full-screen ad, whose buttons say how the ad ends. It only
/// shows the placeholders; they hide themselves.
class AdsScreensDummy final : public Component {
public:
    Ref<SceneObject> InterstitialScreen, RewardVideoScreen;
    Ref<Button> InterstitialScreenCloseButton, RewardVideoScreenCloseButton, RewardVideoScreenFailButton;
    bool m_IsAdsScreensDummyEnabledEditor = false; ///< shows the placeholders whatever the dummy-ads switch says

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void switchChangedCallback();

    std::vector<std::shared_ptr<Subscription>> m_Handlers; ///< empty while dummy ads are off
    bool m_OriginalUseDummyAdsOnDeviceValue = false;
};

} // namespace Cellblock
