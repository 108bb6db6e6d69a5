#pragma once

#include "content/kit/Palette.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldLabel.h"
#include "framework/Game.h"

/// Text and pictures that stand in the 3D scene, each on a new child, readable when looking along its +z. Sizes are
/// metres. Stand them a centimetre off a wall; text sorts above icons, and icons above plates.
namespace Cellblock {

/// Flat type, for signs and screens.
WorldLabel& AddWorldText(SceneObject& i_Parent, std::string i_Text, Vec3 i_Position, float i_FontSize,
                         Color i_Color = Palette::k_Ink);
/// Heavy type with an ink outline, for what floats.
WorldLabel& AddWorldCaption(SceneObject& i_Parent, std::string i_Text, Vec3 i_Position, float i_FontSize,
                            Color i_Color = Palette::k_White);
/// An emoji or a named sprite.
SpriteRenderer& AddWorldIcon(SceneObject& i_Parent, std::string_view i_Sprite, Vec3 i_Position, float i_Side);
/// A flat rounded box.
SpriteRenderer& AddWorldPlate(SceneObject& i_Parent, Vec3 i_Position, Vec2 i_Size, Color i_Color,
                              float i_Radius = 0.04f);

} // namespace Cellblock
