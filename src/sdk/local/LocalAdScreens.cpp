/*
 * Mirrors the ad network's state on screen: every late update reads the current break, banner and
 * debugger flag and writes them into the UI. The buttons change only the network, and the next
 * update shows the result. The start of a break also calls showBreak directly, without waiting for
 * that update. The one thing remembered here between frames is how long ago the last break ended.
 */
#include "sdk/local/LocalAdScreens.h"

#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/local/LocalAdNetwork.h"

#include <fmt/format.h>

namespace Cellblock::Sdk {
namespace {

using namespace Engine;

LocalAdNetwork& network() {
    return GetSystem<LocalAdNetwork>();
}

} // namespace

void LocalAdScreens::OnEnable() {
    Listen(network().OnBreakStarted, &LocalAdScreens::showBreak);
    Listen(m_CloseBreak->OnClick, [] { network().CloseBreak(); });
    Listen(m_CloseDebugger->OnClick, [] { network().IsDebuggerOpen = false; });
}

void LocalAdScreens::OnLateUpdate() {
    showBreak();
    showBanner();
    showDebugger();
}

void LocalAdScreens::showBreak() {
    if (const auto& playing = network().CurrentBreak()) {
        m_Break->SetAlpha(1);
        // Rounded up, so 2.1 seconds left reads 3, and 1 stays up until the time has run out.
        m_Countdown->SetText(std::to_string(int(std::ceil(playing->SecondsLeft))));
        m_TimeLeft->SetFillAmount(playing->SecondsLeft / LocalAdNetwork::k_BreakLength);
        m_RewardNote->SetActive(playing->Format == eAdFormat::Rewarded);
        m_Break->Object().SetActive(true);
        // Restarts the hold, so a break that begins while the last one is still fading gets its
        // full hold too.
        m_EndedFor = 0;
    } else if (m_Break->Object().IsActiveSelf()) {
        // Once the break is over its panel stays opaque for m_HoldTime, then fades in real time:
        // with a fade time of 0.5, a frame of 0.1 seconds takes off 0.2 of the alpha. At zero the
        // panel is switched off, which also ends this branch.
        m_EndedFor += Time::RealDelta();
        if (m_EndedFor < m_HoldTime) return;
        m_Break->SetAlpha(std::max(0.f, m_Break->Alpha() - Time::RealDelta() / m_FadeTime));
        m_Break->Object().SetActive(m_Break->Alpha() > 0);
    }
}

void LocalAdScreens::showBanner() {
    const auto& banner = network().CurrentBanner();
    const bool isShown = banner && banner->IsShown;
    m_Banner->Object().SetActive(isShown);
    if (!isShown) return;

    // One number serves as both anchor and pivot, so the strip lies against its edge of the screen
    // and grows inwards from it.
    const float edge = banner->Position == eBannerPosition::TopCenter ? 1 : 0;
    const float pixels = float(BannerHeight(float(Display::Height()), Display::Density()));
    RectTransform& strip = m_Banner->Rectangle();
    strip.SetAnchors({0, edge}, {1, edge});
    strip.SetPivot({0.5f, edge});
    // Anchors at 0 and 1 already span the width, hence the 0. The height is converted from screen
    // pixels to canvas units: 180 pixels at a scale factor of 1.5 make 120.
    strip.SetSizeDelta({0, pixels / Canvas::RootOf(Object())->ScaleFactor()});
    strip.SetAnchoredPosition({0, 0});
    m_Banner->SetColor(banner->Background);
}

void LocalAdScreens::showDebugger() {
    m_Debugger->SetActive(network().IsDebuggerOpen);
    if (!network().IsDebuggerOpen) return;

    // The network's IsReady ignores the unit, so an empty one will do.
    const auto stock = [](eAdFormat i_Format) { return network().IsReady(i_Format, {}) ? "ready" : "not loaded"; };
    const auto& banner = network().CurrentBanner();
    m_DebuggerText->SetText(fmt::format("Version: {}\nConsent: {}\nBanner: {}\nInterstitial: {}\nRewarded video: {}",
                                        LocalAdNetwork::k_Version, network().HasUserConsent() ? "given" : "not given",
                                        !banner           ? "not loaded"
                                        : banner->IsShown ? "shown"
                                                          : "hidden",
                                        stock(eAdFormat::Interstitial), stock(eAdFormat::Rewarded)));
}

} // namespace Cellblock::Sdk
