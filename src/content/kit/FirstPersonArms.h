#pragma once

#include "content/kit/Outfit.h"
#include "content/kit/Palette.h"
#include "framework/Game.h"

#include <optional>

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

/// How the arms of a first-person level look, and the event their throw sends.
struct FirstPersonArmsStyle {
    Color Sleeve = Palette::k_Prisoner;
    std::optional<Color> Stripes; ///< round the sleeve
    Color Skin = Palette::k_SkinLight;
    std::string ReleaseEvent = "Release"; ///< sent as the right hand lets go

    /// The sleeves and skin of someone in that outfit; bare arms without a top.
    static FirstPersonArmsStyle Of(const Outfit& i_Outfit, std::string i_ReleaseEvent = "Release");
};

/// Forearms in their sleeves that reach up into the bottom of the picture from below a first-person camera.
struct FirstPersonArms {
    SceneObject& Root; ///< a child of the camera, free for the level to move as a whole
    Engine::Animator&
        Animator; /// bool "Walk": the stride's bob; trigger "Attack": an overarm throw with the right hand
    SceneObject& RightHand; ///< for what the right hand holds, pointing up and ahead
};

/// Puts them before the camera's object, which looks along +z, within the picture of any phone.
FirstPersonArms AddFirstPersonArms(SceneObject& i_Camera, const FirstPersonArmsStyle& i_Style = {});

} // namespace Cellblock
