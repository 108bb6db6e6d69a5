/*
 * Builds three overlays for adverts on a given canvas: a countdown, placeholder screens and a test
 * panel. The controlling components of the first two sit on the canvas itself, while the screens
 * they control are children that start hidden. The test panel's component sits on its card, and
 * its buttons call that component's methods directly. Builders pass widgets over by assigning the
 * component's public fields.
 */
#include "content/screens/ads/AdOverlays.h"

#include "content/kit/Widgets.h"
#include "services/ads/widgets/AdsDebugButtons.h"
#include "services/ads/widgets/AdsInterstitialPreview.h"
#include "services/ads/widgets/AdsScreensDummy.h"

namespace Cellblock {
namespace {

// The backdrop is a touch area, so while the placeholder is shown it takes the presses meant for
// what lies beneath. It starts hidden.
SceneObject& addPlaceholder(SceneObject& i_Canvas, std::string i_Name, std::string i_Title) {
    Image& backdrop = AddTouchArea(i_Canvas, std::move(i_Name));
    backdrop.SetColor(Palette::k_SteelDark);
    backdrop.Object().SetActive(false);
    AddIcon(backdrop, "📺", At::Centre(0, 380).Sized(280));
    AddTitle(backdrop, std::move(i_Title), At::Centre(0, 130), 90);
    return backdrop.Object();
}

// A click only hides the placeholder. The button is returned so that the caller can give it to the
// component that deals with the outcome.
Button& addOutcome(SceneObject& i_Placeholder, std::string i_Name, std::string i_Text, float i_Y, eButtonLook i_Look) {
    Button& button = AddButton<Button>(i_Placeholder, std::move(i_Name), std::move(i_Text), At::Centre(0, i_Y), i_Look);
    // The lambda keeps a reference to the placeholder, which is also the subscriber named in the
    // call; the button is its child.
    button.OnClick.Subscribe(i_Placeholder, [&i_Placeholder] { i_Placeholder.SetActive(false); });
    return button;
}

} // namespace

AdsInterstitialPreview& AddInterstitialPreview(SceneObject& i_Canvas) {
    // On the canvas rather than on the dimmer, so the component stays enabled while its `Root` is
    // inactive.
    auto& preview = i_Canvas.Add<AdsInterstitialPreview>();
    Image& dimmer = AddDimmer(i_Canvas);
    preview.Root = dimmer.Object();
    preview.Root->SetName("InterstitialPreview");
    preview.Root->SetActive(false);
    AddIcon(dimmer, "📺", At::Centre(0, 300).Sized(260));
    AddCaption(dimmer, "Commercial break in", At::Centre(0, 80), 76);
    // Starts empty, as the number is written through `CountText`.
    preview.CountText = AddTitle(dimmer, "", At::Centre(0, -130), 260, Palette::k_Reward);
    return preview;
}

void AddDummyAds(SceneObject& i_Canvas) {
    auto& dummy = i_Canvas.Add<AdsScreensDummy>();
    SceneObject& interstitial = addPlaceholder(i_Canvas, "DummyInterstitial", "DUMMY INTERSTITIAL");
    dummy.InterstitialScreen = interstitial;
    dummy.InterstitialScreenCloseButton =
        addOutcome(interstitial, "CloseDummyInterstitial", "CLOSE", -200, eButtonLook::Go);

    // Unlike the interstitial, the video can end in two ways, so it has two buttons, at -200 and
    // -400.
    SceneObject& video = addPlaceholder(i_Canvas, "DummyVideo", "DUMMY VIDEO");
    dummy.RewardVideoScreen = video;
    dummy.RewardVideoScreenCloseButton = addOutcome(video, "RewardDummyVideo", "REWARD", -200, eButtonLook::Go);
    dummy.RewardVideoScreenFailButton = addOutcome(video, "FailDummyVideo", "FAIL", -400, eButtonLook::Danger);
}

void AddAdTestPanel(SceneObject& i_Canvas) {
    using Panel = AdsDebugButtons;
    // Each entry pairs a button's text with the method it calls, so a new test needs only a new
    // row here. The grid below has room for ten: two columns of 460 fill its width of 920, and
    // five rows of 140 fill its height of 700. An eleventh entry would need a sixth row and a
    // taller grid.
    constexpr std::pair<const char*, void (Panel::*)()> k_Tests[] = {
        {"Show banner", &Panel::TestShowBanner},
        {"Fail banner", &Panel::TestFailBanner},
        {"Hide banner", &Panel::TestHideBanner},
        {"Destroy banner", &Panel::TestDestroyBanner},
        {"Show interstitial", &Panel::TestShowInterstitial},
        {"Fail interstitial", &Panel::TestFailInterstitial},
        {"Show video", &Panel::TestShowRewardVideo},
        {"Fail video", &Panel::TestFailShowRewardVideo},
        {"Load interstitial", &Panel::TestLoadInterstitial},
        {"Network status", &Panel::ShowMediationDebugPanel},
    };

    // A child of the canvas, not of the card, so it does not vanish with the card. It is a bare
    // touch area with a button on it, without icon or text.
    auto& opener = AddTouchArea(i_Canvas, "OpenAdTests", At::TopRight(70, 330).Sized(140)).Object().Add<Button>();
    Image& card = AddCard(i_Canvas, "AdTests", At::Centre(0, -80).Sized(980, 1220));
    // Makes the card itself take presses, so that one between two buttons does not reach what is
    // behind it.
    card.SetRaycastTarget(true);
    auto& panel = card.Object().Add<Panel>();
    opener.OnClick.Subscribe(panel, &Panel::TryOpenTestSuiteClicked);

    AddText(card, "Ad tests", At::Top(90), 72);
    const GridLayout& grid = AddGrid(card, "Tests", At::Top(510).Sized(920, 700), 2, {460, 140});
    for (const auto& [text, test] : k_Tests) {
        Button& button = AddButton<Button>(grid, text, text, At::Centre().Sized(440, 130), eButtonLook::Neutral);
        LabelOf(button).SetFontSize(46);
        button.OnClick.Subscribe(panel, test);
    }

    Button& dummy = AddButton<Button>(card, "ToggleDummyAds", "Dummy ads: {0}", At::Bottom(280).Sized(760, 130),
                                      eButtonLook::Neutral);
    // The label with the "{0}" pattern is given to the panel, and the click below passes the same
    // label back, so the toggle has the text to update. It must be assigned before the first
    // click.
    panel.ForceDummyAds = LabelOf(dummy);
    dummy.OnClick.Subscribe(panel, [&panel] { panel.ToggleForceDummyAds(*panel.ForceDummyAds); });
    AddButton<Button>(card, "CloseAdTests", "CLOSE", At::Bottom(120).Sized(420, 140), eButtonLook::Danger)
        .OnClick.Subscribe(panel, &Panel::Close);
}

} // namespace Cellblock
