#pragma once

#include "content/kit/Palette.h"
#include "framework/Game.h"

#include <optional>
#include <string>
#include <vector>

namespace Cellblock {

class FigureSculptor;

/// Adds hair, a hat, a badge or the like to a figure's mesh; see Headwear.h and Bodywear.h.
using Accessory = std::function<void(FigureSculptor&)>;

/// What one person looks like.
struct Outfit {
    /// How far down a limb its cloth goes.
    enum class eLength { None, Short, Long };

    struct Cloth {
        Color Main;
        eLength Length = eLength::Long;
        std::optional<Color> Stripes{};
    };

    /// Departures from the common shape, each from about -0.5 to 1.
    struct Physique {
        float Belly = 0;
        float Muscle = 0;
        float Jaw = 0;
        float Nose = 0;
        float Brows = 0;
        float Lids = 0; ///< how far they hang over the eyes
    };

    /// The pieces of a figure, as flags. The top is the trunk above the waist, with the arms.
    static constexpr unsigned k_Head = 1, k_Top = 2, k_Legs = 4, k_Feet = 8;

    std::string Name;
    Color Skin = Palette::k_SkinLight;
    Color Hair = Palette::k_Ink;
    Physique Build{};
    std::optional<Cloth> Top{}; ///< none for a bare chest
    Cloth Bottom{};
    std::optional<Color> Shoes{}; ///< none for bare feet
    Color Soles = Palette::k_Paper;
    std::vector<Accessory> Accessories{};
    unsigned Pieces = k_Head | k_Top | k_Legs | k_Feet; ///< fewer for someone who is undressed a piece at a time
};

} // namespace Cellblock
