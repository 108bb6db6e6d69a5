/*
 * Builds three timing bars low on the screen and wires each to its input class. Two of them share
 * a track and a cursor made by the helpers here, while the barbell uses a plain progress bar at
 * the same place. The builders only create and connect the parts; the input classes receive them
 * through their fields.
 */
#include "content/screens/TimingBars.h"

#include "content/kit/Widgets.h"
#include "engine/ui/SpritePainter.h"
#include "ui/input/ZoneInput.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

namespace {

using namespace Palette;

constexpr Vec2 k_BarSize{820, 90};
const Placement k_BarPlace = At::Bottom(420).Sized(k_BarSize.x, k_BarSize.y);

/// The track, over an ink rim.
Image& addTrack(WidgetParent i_Parent) {
    // The rim is 848 x 126, so it is 28 wider and 36 taller than the track. It is added first so
    // that the track covers its middle.
    AddBox(i_Parent, "Rim", At::Bottom(416).Sized(k_BarSize.x + 28, k_BarSize.y + 36), k_Ink, 34);
    return AddBox(i_Parent, "Track", k_BarPlace, k_Steel, 22);
}

RectTransform& addCursor(Image& i_Track) {
    const Sprite cursor = Sprite::Define("BarCursor", {90, 220}, [](SpritePainter& i_Paint) {
        // The shaft runs up to 70, past the pointer's tip at 58, so the two overlap without a gap.
        i_Paint.Line({{0, -62}, {0, 70}}, 14, k_White);
        i_Paint.Polygon({{-26, 94}, {26, 94}, {0, 58}}, 6, k_White);
        i_Paint.Outline(7, k_Ink);
    });
    return AddImage(i_Track, "Cursor", cursor, At::Left(0)).Rectangle();
}

// Fills one zone from the template that `AddKettlebellBar` sets. It takes the bar's full size
// here.
void buildGoodZone(SceneObject& i_Root) {
    auto& zone = i_Root.Add<KettlebelGoodZone>();
    zone.RectTransform = PlaceWidget(i_Root, At::Left(0), k_BarSize);
    // With the pivot on the left edge, the zone's x is where it starts, and a change of width
    // moves only its right end. The two white marks are anchored to the edges and follow them.
    zone.RectTransform->SetPivot({0, 0.5f});
    zone.Image = i_Root.Add<Image>();
    zone.Image->SetSprite(Sprite::RoundedBox(8));
    zone.m_Start = AddBox(i_Root, "Start", At::Left(0).Sized(8, k_BarSize.y), k_White, 4).Object();
    zone.m_Finish = AddBox(i_Root, "Finish", At::Right(0).Sized(8, k_BarSize.y), k_White, 4).Object();
}

} // namespace

// The input sits on the touch area's own object. The zones' group is added before the cursor, so
// the cursor stays visible over any zone put there.
KettlebellInput& AddKettlebellBar(SceneObject& i_Parent) {
    auto& input = AddTouchArea(i_Parent, "KettlebellBar").Object().Add<KettlebellInput>();
    input.m_BG = addTrack(input);
    input.m_ParentProgression = AddGroup(*input.m_BG, "Zones");
    input.m_ZoneTemplate = {"Zone", buildGoodZone};
    input.m_Progress = addCursor(*input.m_BG);
    return input;
}

// The input is on the outer group and its `m_Root` is a child, so the visible part can be switched
// off without disabling the input.
BarbellInput& AddBarbellBar(SceneObject& i_Parent) {
    auto& input = AddGroup(i_Parent, "BarbellBar").Object().Add<BarbellInput>();
    input.m_Root = AddGroup(input, "Working").Object();
    ProgressBar& bar = AddBar(*input.m_Root, "Effort", k_BarPlace, k_Prisoner);
    AddIcon(bar, "💪", At::Right(10, 16).Sized(150));
    input.m_Progression = bar.m_ProgressImage;
    return input;
}

DeathChairRemoveHelmetInput& AddHelmetBar(SceneObject& i_Parent) {
    SceneObject& object = AddGroup(i_Parent, "HelmetBar").Object();
    Image& track = addTrack(object);
    track.SetColor(k_Danger);
    auto& zone = object.Add<ZoneInput>();
    zone.m_Self = track.Rectangle();
    // As large as the track, 820 x 90, so the green hides the red until the zone is resized.
    zone.m_GoodZone = AddBox(track, "GoodZone", At::Centre().Sized(k_BarSize.x, k_BarSize.y), k_Go, 8).Rectangle();
    zone.m_Progress = addCursor(track);

    auto& input = object.Add<DeathChairRemoveHelmetInput>();
    input.m_ZoneInput = zone;
    return input;
}

} // namespace Cellblock
