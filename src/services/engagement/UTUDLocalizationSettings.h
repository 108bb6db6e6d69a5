#pragma once

#include <string>
#include <vector>

namespace Cellblock {

struct UTUDLocalization {
    std::string Code; ///< of the language
    std::string LocalizedText;
};

/// Translations of one text, for a store build. The running game does not read them.
struct UTUDLocalizationSettings {
    bool UseCustomLocalization = false;
    std::vector<UTUDLocalization> Localization;
};

} // namespace Cellblock
