#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// A short countdown, so that an interstitial does not land under the player's finger.
class AdsInterstitialPreview final : public Component {
public:
    bool IsEnabled = true; ///< when clear, the ad is shown at once
    int StepCount = 3;
    float DelayPerStep = 0.5f; ///< seconds of real time
    Ref<SceneObject> Root;
    Ref<Label> CountText;

    /// Asks for the ad as the count reaches 0, and closes a step later. Replaces a running count, callbacks and all.
    void Show(Action i_ShowAdCallback = {}, Action i_CloseCallback = {});
    void Close();

private:
    Routine countDown();

    Action m_ShowAdCallback;
    Action m_CloseCallback;
    float m_DelayNow = 0; ///< seconds of real time left in the step
};

} // namespace Cellblock
