/*
 * Builds the launch cover from back to front: wall, bars, rails, sign and progress bar. They all
 * hang from one "Cover" object, so a single fade takes them away together, and the V2 manager on
 * the canvas holds that fade and the progress image.
 */
#include "content/boot/Splash.h"

#include "content/boot/ScreenCanvas.h"
#include "content/kit/Transitions.h"
#include "content/kit/Widgets.h"
#include "engine/ui/RectTransform.h"
#include "minigame/core/SplashScreenManager.h"
#include "minigame/core/SplashScreenManagerV2.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

namespace {

void addBars(SceneObject& i_Cover) {
    constexpr int k_BarsEachSide = 4;
    constexpr float k_Spacing = 216;
    // Nine bars stand at x from -864 to 864. On the 1080-wide layout those beyond 540 fall
    // outside, and they fill in on wider screens.
    for (int i = -k_BarsEachSide; i <= k_BarsEachSide; ++i) {
        const Placement fullHeight{{0.5f, 0}, {0.5f, 1}, {float(i) * k_Spacing, 0}, Vec2(48, 100)};
        AddBox(i_Cover, "Bar", fullHeight, Palette::k_SteelDark, 20);
    }
    for (const float height : {0.14f, 0.86f})
        AddBox(i_Cover, "Rail", {{0, height}, {1, height}, {}, Vec2(100, 72)}, Palette::k_Steel, 20);
}

} // namespace

SplashScreenManager& AddSplash(SceneObject& i_Root) {
    SceneObject& canvas = AddScreenCanvas(i_Root, "Splash", eCanvasOrder::Splash);
    SceneObject& cover = AddGroup(canvas, "Cover").Object();
    AddDimmer(cover).SetColor(Palette::k_WallLower);
    addBars(cover);
    Image& sign = AddCard(cover, "Sign", At::Centre(0, 160).Sized(940, 340), Palette::k_Prisoner);
    sign.Object().SetLocalEuler({0, 0, 4});
    AddTitle(sign, "CELLBLOCK", At::Centre(), 150);

    auto& splash = canvas.Add<SplashScreenManagerV2>();
    splash.m_IsWork = true;
    splash.m_Progress = AddBar(cover, "Progress", At::Centre(0, -220), Palette::k_Reward).m_ProgressImage;
    splash.m_Root = AddFadeIn(cover);
    // The cover has to be opaque from the start; a show animation would let the unfinished scene
    // be seen through it.
    splash.m_Root->m_ShowAnimationOnEnable = false;
    splash.m_Root->m_HideAnimation.Delay = 0.4f; // the first level is built and uncovered behind it meanwhile

    // The launch has no publisher's logo, so this manager stays idle.
    return i_Root.AddChild("Logo Splash").Add<SplashScreenManager>();
}

} // namespace Cellblock
