/*
 * Counts down on screen, asks for the ad at 0 and then closes. Closing early stops the count, so
 * the ad is not asked for, but the close callback still runs.
 */
#include "services/ads/widgets/AdsInterstitialPreview.h"

#include "engine/ui/Label.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

void AdsInterstitialPreview::Show(Action i_ShowAdCallback, Action i_CloseCallback) {
    if (!IsEnabled) {
        InvokeSafe(i_ShowAdCallback);
        InvokeSafe(i_CloseCallback);
        return;
    }
    m_ShowAdCallback = std::move(i_ShowAdCallback);
    m_CloseCallback = std::move(i_CloseCallback);
    Root->SetActive(true);
    StopAllRoutines();
    StartRoutine(countDown());
}

void AdsInterstitialPreview::Close() {
    InvokeSafe(std::exchange(m_CloseCallback, {}));
    Root->SetActive(false);
    StopAllRoutines();
}

Routine AdsInterstitialPreview::countDown() {
    for (int step = std::max(StepCount, 0); step >= 0; --step) {
        CountText->SetText(std::to_string(step));
        // The callback is moved out before it runs, so it runs once at most. With 3 steps of 0.5 s
        // that is after about 1.5 s, and Close() follows at about 2 s.
        if (step == 0) InvokeSafe(std::exchange(m_ShowAdCallback, {}));
        for (m_DelayNow = DelayPerStep; m_DelayNow > 0; m_DelayNow -= Time::RealDelta()) co_await NextFrame{};
    }
    Close();
}

} // namespace Cellblock
