#pragma once

#include "framework/Game.h"

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Cellblock {

/// Fills the strip behind the banner. Its canvas must be unscaled, since the panel is sized in pixels.
class AdsBannerBgPanel final : public Component {
public:
    static inline Global<Event<AdsBannerBgPanel&>> StateUpdatedListeners;

    Ref<Image> BannerBgPanelImage;
    Ref<Canvas> m_AdsCanvas;

    // For the banner's bundle to call.
    void OnBannerShown(const std::string& i_PlacementId);
    void OnBannerHidden(const std::string& i_PlacementId);

    /// The panel's height in the units of that canvas; 0 while the panel is inactive.
    float GetHeight(const Canvas* i_Canvas) const;
    /// The same for the main canvas.
    float GetHeight();
    float MainHeight() { return GetHeight(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Canvas> m_MainCanvasCache;
    Vec2 m_OldScreenSize;
    bool m_IsBannerShown = false;
    float m_DPI = 0; ///< the density last read
    float m_ScreenHeight = 0; ///< pixels, last read
};

} // namespace Cellblock
