/*
 * Builds two overlays for the free run: guide arrows kept inside a frame, and a button that turns
 * the view. The arrows are not made here; the controller gets two templates, alike but for name
 * and colour, with a builder that assembles an arrow on the root it is given.
 */
#include "content/screens/levels/FreeRunScreens.h"

#include "content/kit/Transitions.h"
#include "content/kit/WidgetSprites.h"
#include "content/screens/LevelScreenKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hub/freerun/ArrowFreeRunMission.h"
#include "hub/freerun/ArrowsRootController.h"
#include "hub/freerun/FreeRunBehindViewController.h"
#include "hub/freerun/Screen_FreeRun.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

// Arrows keep clear of the HUD at the top and the banner at the bottom, and stay whole at the sides.
constexpr float k_SideMargin = 110, k_TopMargin = 330, k_BottomMargin = 280;
constexpr float k_ArrowSize = 150;

/// An arrow that points right at rest, in a ring of the marker's colour.
Template<ArrowFreeRunMission> arrow(std::string i_Name, Color i_Color) {
    // The colour is captured by value, since the builder runs after this function has returned.
    return {std::move(i_Name), [i_Color](SceneObject& i_Root) {
                auto& self = i_Root.Add<ArrowFreeRunMission>();
                self.m_Self = RectTransform::Of(i_Root);
                self.m_Self->SetSize(Vec2(k_ArrowSize));
                // The scales are nested groups, so the two can be changed apart and multiply on
                // the arrow inside.
                self.m_Scale = AddGroup(i_Root, "Scale").Object();
                self.m_DsitanceScale = AddGroup(*self.m_Scale, "DistanceScale").Object();
                SceneObject& shown = AddGroup(*self.m_DsitanceScale, "Arrow").Object();
                self.m_Arrow = shown;
                AddImage(shown, "Ring", GlowSprite(), At::Centre().Sized(k_ArrowSize * 1.3f), i_Color.WithAlpha(0.55f));
                Image& head = AddIcon(shown, "arrow", At::Centre(18, 0).Sized(k_ArrowSize * 0.8f));
                head.SetColor(i_Color);
                AddPulse(head.Object(), 0.12f);
                shown.SetActive(false);
            }};
}

} // namespace

void BuildFreeRunScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_FreeRun>(i_Object);
    auto& arrows = screen.m_Root->AddChild("Arrows").Add<ArrowsRootController>();
    PlaceWidget(arrows.Object(), At::Fill());
    SceneObject& root = AddGroup(arrows, "Root", At::Fill(k_SideMargin, 0)).Object();
    RectTransform& frame = RectTransform::Of(root);
    // The size is relative to the stretched parent: 220 less across and 610 less down, so a parent
    // of 1080 by 1920 leaves 860 by 1310.
    frame.SetSizeDelta({-2 * k_SideMargin, -(k_TopMargin + k_BottomMargin)});
    // The margins differ, so the centre moves by (280 - 330) / 2 = -25, which leaves 330 free
    // above and 280 below.
    frame.SetAnchoredPosition({0, (k_BottomMargin - k_TopMargin) / 2});
    arrows.m_Root = AddFadeIn(root);
    arrows.m_YellowArrowPrefab = arrow("YellowArrow", Palette::k_Reward);
    arrows.m_GreenArrowPrefab = arrow("GreenArrow", Palette::k_Go);
    screen.ArrowsRootController = arrows;
}

void BuildFreeRunBehindViewScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_FreeRunBehindView>(i_Object);
    auto& view = screen.m_Root->AddChild("BehindView").Add<FreeRunBehindViewController>();
    PlaceWidget(view.Object(), At::Fill());
    view.m_Root = AddGroup(view, "Button", At::TopRight(130, 330).Sized(180)).Object();
    // The button is built under m_Root, which must therefore be set first.
    view.m_Button = AddButton(*view.m_Root, "TurnView", "🔄", At::Centre().Sized(180, 150));
}

} // namespace Cellblock
