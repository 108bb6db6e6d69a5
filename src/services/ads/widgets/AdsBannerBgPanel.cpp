/*
 * Sizes an image to the height of the ad banner and converts that height for other canvases. The
 * shown and hidden callbacks switch the image first and raise StateUpdatedListeners last, so
 * listeners that call GetHeight read the new state.
 */
#include "services/ads/widgets/AdsBannerBgPanel.h"

#include "engine/core/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/AdMediation.h"

namespace Cellblock {

void AdsBannerBgPanel::OnCreate() {
    BannerBgPanelImage->SetEnabled(false);
}

void AdsBannerBgPanel::OnUpdate() {
    // The banner's height depends on the screen, so a resize under a banner runs the shown path
    // again, listeners included.
    if (std::exchange(m_OldScreenSize, Display::Size()) != Display::Size() && m_IsBannerShown) OnBannerShown({});
}

void AdsBannerBgPanel::OnBannerShown(const std::string&) {
    m_IsBannerShown = true;
    BannerBgPanelImage->SetEnabled(true);
    RectTransform& panel = BannerBgPanelImage->Rectangle();
    m_DPI = Display::Density();
    m_ScreenHeight = float(Display::Height());
    panel.SetSizeDelta({panel.SizeDelta().x, Sdk::BannerHeight(m_ScreenHeight, m_DPI)});
    StateUpdatedListeners.Raise(*this);
}

void AdsBannerBgPanel::OnBannerHidden(const std::string&) {
    m_IsBannerShown = false;
    BannerBgPanelImage->SetEnabled(false);
    StateUpdatedListeners.Raise(*this);
}

float AdsBannerBgPanel::GetHeight(const Canvas* i_Canvas) const {
    if (!i_Canvas || !m_AdsCanvas || !BannerBgPanelImage || !BannerBgPanelImage->Object().IsActiveInHierarchy())
        return 0;
    // Scales by the ratio of the canvas heights: a 150-pixel panel on an ads canvas 2400 high
    // covers 1920 / 2400 * 150 = 120 units of a canvas 1920 high.
    return i_Canvas->Rectangle().Size().y / m_AdsCanvas->Rectangle().Size().y *
           BannerBgPanelImage->Rectangle().Size().y;
}

float AdsBannerBgPanel::GetHeight() {
    if (!m_MainCanvasCache) {
        const std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
        const auto withCamera = std::ranges::find(canvases, eRenderMode::Camera, &Canvas::RenderMode);
        // Without a camera canvas, whichever one Find returns will serve. With none the height is
        // 0 and the next call searches again.
        m_MainCanvasCache = withCamera != canvases.end() ? *withCamera : Scene::Find<Canvas>();
    }
    return GetHeight(m_MainCanvasCache);
}

} // namespace Cellblock
