#pragma once

#include <string>
#include <vector>

namespace Cellblock {

struct UTUDLocalization {
    std::string Code; ///< of the language
    std::string LocalizedText;
};

/// Translations of one text, for a store build. The running game does not read them.
class UTUDLocalizationSettings {
public:
    bool UseCustomLocalization() const { return _useCustomLocalization; }
    void SetUseCustomLocalization(bool i_IsUsed) { _useCustomLocalization = i_IsUsed; }
    std::vector<UTUDLocalization>& Localization() { return _localizations; }
    const std::vector<UTUDLocalization>& Localization() const { return _localizations; }

private:
    bool _useCustomLocalization = false;
    std::vector<UTUDLocalization> _localizations;
};

} // namespace Cellblock
