#pragma once

#include "content/kit/Outfit.h"

/// What a figure can have on its body, over the outfit's top and bottom.
namespace Cellblock::Bodywear {

/// A turned-down collar, with a V of another colour showing inside it.
Accessory Collar(Color i_Collar, Color i_Inside);
/// The low round neck and the armholes of a vest.
Accessory VestNeck();
/// A jacket that hangs open over a shirt.
Accessory OpenFront(Color i_Shirt, Color i_Lapels);
Accessory Hood(Color i_Color);
Accessory Buttons(Color i_Color);
Accessory Tie(Color i_Color);
Accessory Belt(Color i_Color, std::optional<Color> i_Buckle = {});
/// A prisoner's number, small on the chest and large on the back.
Accessory Number(std::string i_Digits, Color i_Patch = Palette::k_White);
/// A guard's badge, pocket, epaulettes and truncheon.
Accessory Insignia();
Accessory Necklace(Color i_Beads, bool i_HasMedallion);
Accessory Apron(Color i_Color);
Accessory Skirt(Color i_Color);
Accessory Wristbands(Color i_Color);
Accessory Tattoos();
/// The navel and nipples of a bare chest.
Accessory BareChest();
/// Spots all over a pair of shorts.
Accessory PolkaDots(Color i_Color);

} // namespace Cellblock::Bodywear
