#pragma once

#include "content/kit/Model.h"

/// What a kitchen is made of, and what it cooks. Furniture stands on the origin with its front to -z and brings its
/// collider; food lies along z with its middle on the origin and its underside at y = 0, and is closed all round, so
/// that it can be cut.
namespace Cellblock::Props {

inline constexpr float k_CounterHeight = 0.92f; ///< metres, to the top of a steel counter

/// Cupboards under a steel top.
void SteelCounter(Model i_Model, Vec2 i_Size = {1.6f, 0.7f});
/// 0.9 m wide, 0.7 m deep and 2 m tall, with a magnet or two.
void Fridge(Model i_Model);
/// 1.2 m wide: four rings on top, an oven below.
void Stove(Model i_Model);
/// A pot with its lid, standing on the origin.
void Pot(Model i_Model, float i_Radius = 0.2f, Color i_Color = Palette::k_Chrome);
/// A hood that hangs over a stove, its underside at the origin.
void CookerHood(Model i_Model);
/// The prize: an orange bottle of pills with a white cap, 0.2 m tall.
void PillBottle(Model i_Model);
/// Knives, ladles and a pan on a rail along x.
void UtensilRail(Model i_Model);

// Food, without colliders.
inline constexpr float k_CarrotLength = 0.5f, k_TomatoLength = 0.22f, k_CucumberLength = 0.56f,
                       k_TinLength = 0.3f; ///< metres along z

void Carrot(Model i_Model);
void Tomato(Model i_Model);
void Cucumber(Model i_Model);
/// Lying on its side.
void TinCan(Model i_Model);

} // namespace Cellblock::Props
