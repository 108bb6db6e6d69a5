/*
 * Keeps the colours that people, places and things share as compile-time constants, so that a
 * change here reaches whatever uses the name. Shade derives lighter and darker tones from them,
 * which then follow their base colour.
 */
#pragma once

#include "engine/core/Math.h"

/// The game's colours.
namespace Cellblock::Palette {

using Engine::Color;

// People
inline constexpr Color k_Prisoner = Color::Hex(0xff8427);
inline constexpr Color k_Guard = Color::Hex(0x4a7fd0);
// The guards' trousers, caps and ties, and also the shorts of the player's gym outfit.
inline constexpr Color k_GuardDark = Color::Hex(0x24407f);
inline constexpr Color k_SkinLight = Color::Hex(0xf4c39a);
inline constexpr Color k_SkinTan = Color::Hex(0xd9a06f);
inline constexpr Color k_SkinBrown = Color::Hex(0xb9825a);
inline constexpr Color k_SkinDark = Color::Hex(0x7d5238);

// Places
inline constexpr Color k_Wall = Color::Hex(0xe9e3d3);
inline constexpr Color k_WallLower = Color::Hex(0x58a8a6);
inline constexpr Color k_WallTrim = Color::Hex(0x3c8587);
inline constexpr Color k_Floor = Color::Hex(0xd8d2c5);
inline constexpr Color k_FloorAlt = Color::Hex(0xcfc8ba);
inline constexpr Color k_Corridor = Color::Hex(0x98acc0);
inline constexpr Color k_CorridorAlt = Color::Hex(0x8fa3b8);
inline constexpr Color k_Sky = Color::Hex(0xa6e3ff);
inline constexpr Color k_NightSky = Color::Hex(0x1d2a5c);
// Also the top of a tree's crown, which fades down to k_Leaf.
inline constexpr Color k_Grass = Color::Hex(0x7cc95a);
inline constexpr Color k_Sand = Color::Hex(0xe8cf9a);
inline constexpr Color k_Concrete = Color::Hex(0xb9bcc4);
inline constexpr Color k_Asphalt = Color::Hex(0x666d80);

// Stuff
inline constexpr Color k_Steel = Color::Hex(0x56627a);
inline constexpr Color k_SteelDark = Color::Hex(0x3d4659);
inline constexpr Color k_Chrome = Color::Hex(0xc5cfdf);
inline constexpr Color k_Ink = Color::Hex(0x23283a);
inline constexpr Color k_Paper = Color::Hex(0xf6f3ec);
inline constexpr Color k_White = Color::Hex(0xffffff);
inline constexpr Color k_Wood = Color::Hex(0xc58b52);
inline constexpr Color k_WoodDark = Color::Hex(0x96623a);
inline constexpr Color k_Water = Color::Hex(0x5bbdf0);
inline constexpr Color k_Leaf = Color::Hex(0x4fae5c);
inline constexpr Color k_Lamp = Color::Hex(0xfff0b8);
inline constexpr Color k_Pink = Color::Hex(0xff8fb8);
inline constexpr Color k_Purple = Color::Hex(0x9068d8);

// Meanings
inline constexpr Color k_Go = Color::Hex(0x66e07a);
inline constexpr Color k_Reward = Color::Hex(0xffcf3f);
// Not kept for warnings alone: the watchtower's roof, the hoop's markings and several clothes use
// it too.
inline constexpr Color k_Danger = Color::Hex(0xd9534f);

/// A darker (below 1) or lighter (above 1) tone of a colour; 0 is black and 2 is white.
inline Color Shade(Color i_Color, float i_Tone) {
    // Works on channels from 0 to 1. A channel of 0.8 becomes 0.4 at tone 0.5, and 0.8 + 0.2 * 0.5
    // = 0.9 at tone 1.5; at tone 1 it stays as it is. The tone is not clamped, so keep it between
    // 0 and 2: at 3 the same channel would reach 1.2.
    const auto channel = [&](float i_Value) {
        return i_Tone <= 1 ? i_Value * i_Tone : i_Value + (1 - i_Value) * (i_Tone - 1);
    };
    // The alpha is kept, so a tone never changes how see-through a colour is.
    return {channel(i_Color.r), channel(i_Color.g), channel(i_Color.b), i_Color.a};
}

} // namespace Cellblock::Palette
