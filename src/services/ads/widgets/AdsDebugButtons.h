#pragma once

#include "framework/Game.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

/// The hidden panel of ad tests, on the object that it shows and hides. A quick series of taps opens it, if the remote
/// settings allow. Its buttons are bound by whoever builds it.
class AdsDebugButtons final : public Component {
public:
    int ClickCounterDefault = 6; ///< taps that open the panel
    float AllowedLastClickDeltaTime = 2; ///< seconds of real time between two of them, at most
    int ClickCounter = -1; ///< taps still missing
    Ref<Label> ForceDummyAds; ///< its authored text is a pattern, whose {0} becomes True or False

    void TryOpenTestSuiteClicked();
    void Close();

    void ShowMediationDebugPanel();
    void ToggleForceDummyAds(Label& i_Label);
    void TestShowBanner();
    void TestFailBanner();
    void TestHideBanner();
    void TestDestroyBanner();
    void TestLoadInterstitial();
    void TestShowInterstitial();
    void TestFailInterstitial();
    void TestShowRewardVideo();
    void TestFailShowRewardVideo();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void showDummySwitch(Label& i_Label) const;

    float m_TimeFromLastClick = -1; ///< the real time of the last tap; negative before the first
    std::string m_ForceDummyAdsFormat;
};

} // namespace Cellblock
