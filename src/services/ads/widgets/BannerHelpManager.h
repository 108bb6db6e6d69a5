#pragma once

#include "framework/core/Singleton.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// Knows whether a banner is on screen, and how much of a canvas it covers.
class BannerHelpManager final : public Singleton<BannerHelpManager> {
public:
    /// The banner's height in the canvas's units; 0 without a banner.
    float GetBannerSize(const RectTransform& i_Canvas) const;

protected:
    void OnEnable() override;

private:
    bool m_IsHaveBanner = false;
};

} // namespace Cellblock
