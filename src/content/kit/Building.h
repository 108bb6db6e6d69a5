#pragma once

#include "content/kit/Model.h"

/// What places are built of; each piece brings its collider. Points are (x, z) on the floor, which is at y = 0.
/// Whatever runs from one point to another is seen from the front when it runs left to right.
namespace Cellblock::Building {

struct FloorStyle {
    Color First = Palette::k_Floor, Second = Palette::k_FloorAlt;
    float Tile = 1; ///< metres
};

inline constexpr FloorStyle k_CorridorFloor{Palette::k_Corridor, Palette::k_CorridorAlt};

struct WallStyle {
    float Height = 3; ///< metres; a wall that stands before the player is cut down to a metre or less
    Color Upper = Palette::k_Wall, Lower = Palette::k_WallLower, Trim = Palette::k_WallTrim;
    float Thickness = 0.24f; ///< metres, behind the line that it runs along
};

/// The walls of a room, as flags.
inline constexpr unsigned k_BackWall = 1, k_LeftWall = 2, k_RightWall = 4, k_FrontWall = 8;

/// Chequered tiles. They line up with those of any other floor of the same style.
void Floor(Model i_Model, Rect i_Area, const FloorStyle& i_Style = {});
/// Grass, sand or asphalt: one colour, with flecks. Lay grounds and floors side by side, never one over another.
void Ground(Model i_Model, Rect i_Area, Color i_Color);
/// Ground that is only seen. It has no collider, which keeps the navigation mesh small.
void DistantGround(Model i_Model, Rect i_Area, Color i_Color);
/// A painted line.
void Stripe(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Width = 0.14f, Color i_Color = Palette::k_Reward);
/// A yellow and black band.
void HazardStripe(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Width = 0.24f);

/// Two-toned, with a few bricks showing. It casts no shadow but shades the floor at its foot, and is solid to at least
/// 3 m.
void Wall(Model i_Model, Vec2 i_From, Vec2 i_To, const WallStyle& i_Style = {});
/// A wall with a framed opening, 2.3 m high, in its middle.
void Doorway(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Opening = 1.4f, const WallStyle& i_Style = {});
/// A floor and its walls; a side that is not named is left open, with an unseen barrier.
void Room(Model i_Model, Rect i_Area, const WallStyle& i_Walls = {}, const FloorStyle& i_Floor = {},
          unsigned i_Sides = k_BackWall | k_LeftWall | k_RightWall);
/// An unseen wall.
void Barrier(Model i_Model, Vec2 i_From, Vec2 i_To);

void Bars(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Height = 2.6f);
/// Waist-high, in yellow.
void Railing(Model i_Model, Vec2 i_From, Vec2 i_To);
/// Wire mesh, topped with coils.
void Fence(Model i_Model, Vec2 i_From, Vec2 i_To, float i_Height = 2.6f);

/// Door leaves run from their hinge, at the origin, along +x. Build one as its own object to swing or slide it.
/// A locked one carries a lock box; an unlocked one, which opens for whoever comes, a plain pull bar.
void BarredDoor(Model i_Model, float i_Width = 1.4f, float i_Height = 2.3f, bool i_IsLocked = true);
void SteelDoor(Model i_Model, float i_Width = 1.4f, Color i_Color = Palette::k_Guard);

} // namespace Cellblock::Building
