#pragma once

#include <string>
#include <vector>

namespace Cellblock {

struct UTUDLocalization {
    std::string Code; ///< of the language
    std::string LocalizedText;
};

/// Translations of the reason that a store build gives for asking to track the player.
struct UTUDLocalizationSettings {
    bool UseCustomLocalization = false;
    std::vector<UTUDLocalization> Localization;
};

} // namespace Cellblock
