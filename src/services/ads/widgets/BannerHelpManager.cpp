/*
 * Follows the banner's shown and hidden events and converts the banner's pixel height into canvas
 * units.
 */
#include "services/ads/widgets/BannerHelpManager.h"

#include "engine/core/Display.h"
#include "engine/ui/RectTransform.h"
#include "sdk/AdMediation.h"
#include "services/ads/AdsManager.h"

namespace Cellblock {

void BannerHelpManager::OnEnable() {
    Listen(AdsManager::OnBannerShown, [this] { m_IsHaveBanner = true; });
    Listen(AdsManager::OnBannerHidden, [this] { m_IsHaveBanner = false; });
}

float BannerHelpManager::GetBannerSize(const RectTransform& i_Canvas) const {
    if (!m_IsHaveBanner) return 0;
    // Dividing by the canvas scale turns pixels into units: 150 pixels at a scale of 1.5 are 100
    // units.
    return float(Sdk::BannerHeight(float(Display::Height()), Display::Density())) / i_Canvas.Object().LocalScale().y;
}

} // namespace Cellblock
