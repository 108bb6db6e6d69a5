#pragma once

#include "content/kit/Outfit.h"

/// What a figure can have on its head. Hair takes the outfit's hair colour.
namespace Cellblock::Headwear {

Accessory ShortHair();
/// Short, with tufts swept up over the forehead.
Accessory Quiff();
/// Around the back and sides only: for the balding, and for under a hat.
Accessory Fringe();
Accessory SlickedBack();
Accessory Mohawk();
Accessory Afro();
Accessory Bun();

Accessory Stubble();
Accessory Beard();
/// A droop of 0 is level; below 0 its tips curl up.
Accessory Moustache(float i_Droop);

Accessory PeakedCap(Color i_Color);
Accessory Beanie(Color i_Color);
Accessory Headband(Color i_Color);
Accessory ChefHat();

Accessory Spectacles(Color i_Frame);
Accessory Sunglasses();
Accessory EyePatch();
Accessory Scar();
Accessory Earring();
Accessory Cigar();

} // namespace Cellblock::Headwear
