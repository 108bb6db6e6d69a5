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

Tween Fade(Graphic& i_Graphic, float i_To, float i_Seconds);
Tween Fade(CanvasGroup& i_Group, float i_To, float i_Seconds);
Tween Colorize(Graphic& i_Graphic, Color i_To, float i_Seconds);
Tween Fill(Image& i_Image, float i_To, float i_Seconds);
Tween MoveAnchored(RectTransform& i_Rect, Vec2 i_To, float i_Seconds);
Tween MoveAnchoredX(RectTransform& i_Rect, float i_To, float i_Seconds);
Tween MoveAnchoredY(RectTransform& i_Rect, float i_To, float i_Seconds);
/// Of the size delta.
Tween Resize(RectTransform& i_Rect, Vec2 i_To, float i_Seconds);

} // namespace Engine::Tweens
