/*
 * Turns distances from a screen edge into anchors and offsets, and applies them to a widget's
 * rectangle. The functions of At only compute a Placement; PlaceWidget writes it to the object,
 * and AddGroup does so for a new child.
 */
#include "content/kit/Placement.h"

#include "engine/ui/RectTransform.h"

namespace Cellblock {
namespace {

// Both anchors are the same point, so the size does not follow the parent's. No size is set, which
// leaves it to Sized or to the widget's usual one.
Placement from(Vec2 i_Anchor, float i_X, float i_Y) {
    return {i_Anchor, i_Anchor, {i_X, i_Y}, std::nullopt};
}

} // namespace

Placement At::Centre(float i_X, float i_Y) {
    return from({0.5f, 0.5f}, i_X, i_Y);
}
Placement At::Top(float i_Down, float i_X) {
    // Offsets count upwards, so a distance down is negated: Top(200) gives the anchor (0.5, 1) and
    // the offset (0, -200).
    return from({0.5f, 1}, i_X, -i_Down);
}
Placement At::Bottom(float i_Up, float i_X) {
    return from({0.5f, 0}, i_X, i_Up);
}
Placement At::Left(float i_In, float i_Y) {
    return from({0, 0.5f}, i_In, i_Y);
}
Placement At::Right(float i_In, float i_Y) {
    return from({1, 0.5f}, -i_In, i_Y);
}
Placement At::TopLeft(float i_In, float i_Down) {
    return from({0, 1}, i_In, -i_Down);
}
Placement At::TopRight(float i_In, float i_Down) {
    return from({1, 1}, -i_In, -i_Down);
}
Placement At::BottomLeft(float i_In, float i_Up) {
    return from({0, 0}, i_In, i_Up);
}
Placement At::BottomRight(float i_In, float i_Up) {
    return from({1, 0}, -i_In, i_Up);
}
Placement At::Fill(float i_MarginX, float i_MarginY) {
    // The size is added to the parent's span, and the margin is lost on both sides: Fill(20, 10)
    // gives (-40, -20).
    return {Vec2(0), Vec2(1), Vec2(0), -2.f * Vec2(i_MarginX, i_MarginY)};
}

RectTransform& PlaceWidget(SceneObject& i_Object, const Placement& i_Place, Vec2 i_UsualSize) {
    RectTransform& rect = RectTransform::Of(i_Object);
    rect.SetAnchors(i_Place.AnchorMin, i_Place.AnchorMax);
    rect.SetSizeDelta(i_Place.Size.value_or(i_UsualSize));
    rect.SetAnchoredPosition(i_Place.Offset);
    return rect;
}

RectTransform& AddGroup(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place, Vec2 i_UsualSize) {
    return PlaceWidget(i_Parent.Object().AddChild(std::move(i_Name)), i_Place, i_UsualSize);
}

} // namespace Cellblock
