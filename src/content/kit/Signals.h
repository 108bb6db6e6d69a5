#pragma once

#include "content/kit/Palette.h"
#include "framework/Game.h"

namespace Engine {
class Label;
class MeshRenderer;
} // namespace Engine

/// The looks of what tells the player where to go and who sees him. Each is a new child that glows by day and night and
/// moves by itself; the object returned stays still, free to be moved, scaled or switched off.
namespace Cellblock {

class HealthBar;

/// A ring on the floor, with a haze rising from it.
SceneObject& AddMarkerRing(SceneObject& i_Parent, Color i_Color = Palette::k_Go, float i_Radius = 0.7f);
/// A fat arrow that bounces above a point and points down at it.
SceneObject& AddGuideArrow(SceneObject& i_Parent, Vec3 i_Tip, Color i_Color = Palette::k_Go, float i_Height = 0.8f);
/// Chevrons on the floor that nudge along the yaw.
SceneObject& AddFloorArrow(SceneObject& i_Parent, Vec3 i_Position, float i_Yaw, Color i_Color = Palette::k_Go);

struct SpeechBubble {
    SceneObject& Root; ///< at the tip of the tail
    SceneObject& Content; ///< the middle of the bubble, for icons
    Label& Text;
};
/// Faces the camera. The text, which may be emoji, wraps and shrinks to fit the size.
SpeechBubble AddSpeechBubble(SceneObject& i_Parent, Vec3 i_Tip, std::string i_Text, Vec2 i_Size = {1.7f, 0.8f});

/// A fan on the floor along +z, with a trigger of the same reach. Its own material gives its colour.
MeshRenderer& AddSightCone(SceneObject& i_Parent, float i_Range, float i_Degrees, Color i_Color = Palette::k_Danger);
/// The same fan, cut short by whatever solid stands in its way as it moves: walls, shelves and crates hide what lies
/// behind them, from its look and from its trigger alike. Figures and triggers do not. Its rays go that high over its
/// object, so that what is lower does not hide.
MeshRenderer& AddWalledSightCone(SceneObject& i_Parent, float i_Range, float i_Degrees,
                                 Color i_Color = Palette::k_Danger, float i_EyeHeight = 1);
/// A dial that faces the camera, on a child of the object that it adds. It fills as its "_Progress" falls from 1 to 0.
MeshRenderer& AddProgressRing(SceneObject& i_Parent, Vec3 i_Position, Color i_Color = Palette::k_Danger,
                              float i_Radius = 0.3f);

/// A bar of health that floats over a head and faces the camera. It starts full and hidden.
HealthBar& AddHealthBar(SceneObject& i_Parent, Vec3 i_Position, Color i_Color = Palette::k_Go);

} // namespace Cellblock
