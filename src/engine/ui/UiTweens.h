#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace Engine

/// Tweens of UI components. The component is the tween's target, except for a rectangle, where its object is.
namespace Engine::Tweens {

/// Tweens the graphic's alpha, or the group's.
Tween Fade(Graphic& i_Graphic, float i_To, float i_Seconds);
Tween Fade(CanvasGroup& i_Group, float i_To, float i_Seconds);
/// Tweens the graphic's colour, alpha included.
Tween Colorize(Graphic& i_Graphic, Color i_To, float i_Seconds);
/// Tweens the image's fill amount.
Tween Fill(Image& i_Image, float i_To, float i_Seconds);
/// Tweens the anchored position; the one-axis forms leave the other axis free.
Tween MoveAnchored(RectTransform& i_Rect, Vec2 i_To, float i_Seconds);
Tween MoveAnchoredX(RectTransform& i_Rect, float i_To, float i_Seconds);
Tween MoveAnchoredY(RectTransform& i_Rect, float i_To, float i_Seconds);
/// Of the size delta.
Tween Resize(RectTransform& i_Rect, Vec2 i_To, float i_Seconds);

} // namespace Engine::Tweens
