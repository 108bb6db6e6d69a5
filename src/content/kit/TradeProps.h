#pragma once

#include "content/kit/Model.h"
#include "content/kit/Palette.h"

/// What is bet, sold and paid for in the yard.
namespace Cellblock::Props {

inline constexpr Vec2 k_BillSize{0.16f, 0.075f}; ///< metres: a bill lying flat, long side along x
inline constexpr float k_CupHeight = 0.2f; ///< metres: a cup upside down, its mouth at the origin
inline constexpr float k_CupRadius = 0.105f; ///< metres at its mouth

/// A cup turned over on a table, its mouth at the origin.
void Cup(Model i_Model, Color i_Color = Palette::k_Danger);
/// A small ball that sits on the origin.
void ShellBall(Model i_Model, float i_Radius = 0.05f, Color i_Color = Palette::k_White);
/// A bill lying flat on the origin, with its value printed on it.
void Bill(Model i_Model, int i_Value, Color i_Color = Palette::k_Go);
/// A low folding table, its top at 0.6, as wide as the size along x.
void CardTable(Model i_Model, Vec2 i_Size = {1.1f, 0.6f}, Color i_Top = Palette::k_Go);
/// A striped canvas awning on poles, its front edge at z = 0 and its front posts as far apart as the width.
void Awning(Model i_Model, float i_Width = 2.6f, float i_Depth = 1.6f, float i_Height = 2.4f);
/// A stall's counter, its top at 1, its front at z = 0.
void Counter(Model i_Model, Vec2 i_Size = {2.2f, 0.7f}, Color i_Front = Palette::k_WoodDark);
/// An open suitcase seen from its hinge side, its floor at the origin and its lid standing up behind (+z).
void OpenSuitcase(Model i_Model, Vec2 i_Size = {0.9f, 0.55f}, Color i_Color = Palette::k_Ink);

} // namespace Cellblock::Props
