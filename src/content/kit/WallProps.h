#pragma once

#include "content/kit/Model.h"

/// What hangs on a wall: its centre is at the origin, on the wall's face, and it stands out towards -z. Give it a yaw
/// of -90 on a left wall and 90 on a right one.
namespace Cellblock::Props {

/// Barred, with a painted sky.
void Window(Model i_Model, Vec2 i_Size = {1.3f, 1});
/// A board as wide as its text needs.
void Sign(Model i_Model, std::string i_Text, Color i_Color = Palette::k_GuardDark, float i_FontSize = 0.26f);
/// 0.7 by 0.95 m, with an emoji and a word or two.
void Poster(Model i_Model, std::string i_Emoji, std::string i_Caption, Color i_Color = Palette::k_Reward);
void NoticeBoard(Model i_Model);
/// Days counted in scratches, five to a group.
void Tally(Model i_Model, int i_Days);
void Clock(Model i_Model);
void Vent(Model i_Model);
/// Unlike the rest, its origin is at the foot of the wall: it stands on short feet and is as long as told.
void Radiator(Model i_Model, float i_Length = 1.2f);
/// A caged bulb that glows; AddLamp makes it light its surroundings too.
void WallLamp(Model i_Model, Color i_Color = Palette::k_Lamp);
/// A plank whose top is at the origin.
void WallShelf(Model i_Model, float i_Length = 1);
/// Hang it at 0.8 m: it has a mirror above it and a collider down to the floor.
void Sink(Model i_Model);
void FireExtinguisher(Model i_Model);
/// Along x, with collars and a valve.
void WallPipe(Model i_Model, float i_Length, Color i_Color = Palette::k_Danger);
void SecurityCamera(Model i_Model);
/// The box alone: its handset hangs at k_HandsetHook.
void WallPhone(Model i_Model);
/// Upright about the middle of its grip, speaking towards +z.
void Handset(Model i_Model);
inline constexpr Vec3 k_HandsetHook{-0.13f, 0.02f, -0.32f};

} // namespace Cellblock::Props
