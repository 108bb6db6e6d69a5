#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace Engine {

enum class eHaptic {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};
BOOST_DESCRIBE_ENUM(eHaptic, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
                    SoftImpact, None)

/// What the game asks of the machine it runs on. Each request is also raised, whether or not a device serves it.
class Device final {
public:
    /// Raised with every haptic and every URL that the game asks for.
    static inline Global<Event<eHaptic>> OnHaptic;
    static inline Global<Event<const std::string&>> OnUrlOpened;

    /// Without a haptic device nothing happens.
    static void PlayHaptic(eHaptic i_Haptic);
    /// Hands the URL to the desktop, never to a shell.
    static void OpenUrl(const std::string& i_Url);
    /// The folder for the player's data, `cellblock` in $XDG_DATA_HOME, or in the user's home; empty if there is none.
    static std::string DataFolder();
};

} // namespace Engine
