/*
 * Builds tweens from pairs of a getter and a setter on UI components. Plain values go through
 * Property with member functions; positions and sizes of rectangles go through Value with lambdas,
 * since there the rectangle's object is the target. The lambdas run after these functions have
 * returned, so they hold a Ref to the rectangle.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {
namespace {

Tween moveAlong(Ref<RectTransform> i_Rect, int i_Axis, float i_To, float i_Seconds) {
    const auto set = [=](float i_Value) {
        // Reads the position afresh at each step and replaces one axis, so that an X and a Y tween
        // can run together without undoing each other.
        Vec2 position = i_Rect->AnchoredPosition();
        position[i_Axis] = i_Value;
        i_Rect->SetAnchoredPosition(position);
    };
    return Value(
        i_Rect->Object(), [=] { return i_Rect->AnchoredPosition()[i_Axis]; }, set, i_To, i_Seconds);
}

} // namespace

Tween Fade(Graphic& i_Graphic, float i_To, float i_Seconds) {
    return Property(i_Graphic, &Graphic::Alpha, &Graphic::SetAlpha, i_To, i_Seconds);
}

Tween Fade(CanvasGroup& i_Group, float i_To, float i_Seconds) {
    return Property(i_Group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, i_To, i_Seconds);
}

Tween Colorize(Graphic& i_Graphic, Color i_To, float i_Seconds) {
    return Property(i_Graphic, &Graphic::Color, &Graphic::SetColor, i_To, i_Seconds);
}

Tween Fill(Image& i_Image, float i_To, float i_Seconds) {
    return Property(i_Image, &Image::FillAmount, &Image::SetFillAmount, i_To, i_Seconds);
}

Tween MoveAnchored(RectTransform& i_Rect, Vec2 i_To, float i_Seconds) {
    // Capturing i_Rect itself by value would copy the component; the Ref keeps pointing to the
    // real one.
    const Ref<RectTransform> rect = i_Rect;
    // Writes both axes, so a one-axis tween of the same rectangle running alongside would be
    // overwritten, or overwrite this.
    const auto set = [rect](Vec2 i_Value) { rect->SetAnchoredPosition(i_Value); };
    return Value(
        i_Rect.Object(), [rect] { return rect->AnchoredPosition(); }, set, i_To, i_Seconds);
}

Tween MoveAnchoredX(RectTransform& i_Rect, float i_To, float i_Seconds) {
    return moveAlong(i_Rect, 0, i_To, i_Seconds);
}

Tween MoveAnchoredY(RectTransform& i_Rect, float i_To, float i_Seconds) {
    return moveAlong(i_Rect, 1, i_To, i_Seconds);
}

Tween Resize(RectTransform& i_Rect, Vec2 i_To, float i_Seconds) {
    const Ref<RectTransform> rect = i_Rect;
    const auto set = [rect](Vec2 i_Value) { rect->SetSizeDelta(i_Value); };
    return Value(
        i_Rect.Object(), [rect] { return rect->SizeDelta(); }, set, i_To, i_Seconds);
}

} // namespace Engine::Tweens
