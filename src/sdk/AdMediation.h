#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace Cellblock::Sdk {

enum class eAdFormat { Banner, Interstitial, Rewarded };
/// Whether the player's region requires asking for consent.
enum class eConsentState { Unknown, Applies, DoesNotApply };
enum class eBannerPosition { TopCenter, BottomCenter };

/// What a network says about the ads of one format. Each report names the ad unit; a failure adds an error code.
struct AdReports {
    Engine::Event<const std::string&> OnLoaded, OnDisplayed, OnClicked, OnRewarded, OnHidden;
    Engine::Event<const std::string&, int> OnLoadFailed, OnDisplayFailed;
};

/// An ad-mediation service. It reports on the main thread, and never inside the call that asked.
class AdMediation {
public:
    Engine::Event<eConsentState> OnInitialized;

    virtual ~AdMediation() = default;

    AdReports& Reports(eAdFormat i_Format) { return m_Reports[int(i_Format)]; }

    virtual void SetKey(const std::string& i_Key) = 0;
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool i_HasConsent) = 0;
    virtual void ShowDebugger() = 0;

    virtual void CreateBanner(const std::string& i_Unit, eBannerPosition i_Position) = 0;
    virtual void SetBannerBackground(const std::string& i_Unit, Engine::Color i_Color) = 0;
    virtual void SetBannerPlacement(const std::string& i_Unit, const std::string& i_Placement) = 0;
    virtual void ShowBanner(const std::string& i_Unit) = 0;
    virtual void HideBanner(const std::string& i_Unit) = 0;
    virtual void DestroyBanner(const std::string& i_Unit) = 0;

    // The full-screen formats.
    virtual void Load(eAdFormat i_Format, const std::string& i_Unit) = 0;
    virtual bool IsReady(eAdFormat i_Format, const std::string& i_Unit) const = 0;
    virtual void Show(eAdFormat i_Format, const std::string& i_Unit, const std::string& i_Placement) = 0;

private:
    AdReports m_Reports[3];
};

/// The height of a banner on this screen, in pixels.
int BannerHeight(float i_ScreenHeight, float i_PixelsPerInch);

} // namespace Cellblock::Sdk
