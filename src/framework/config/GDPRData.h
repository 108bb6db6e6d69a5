/*
 * Holds the consent screen's switch, link addresses and wording as plain data without logic; the
 * wording has English defaults.
 */
#pragma once

#include <string>

namespace Cellblock {

/// The consent screen's settings.
struct GDPRData {
    struct TextData {
        std::string TitleText = "We've updated our Terms";
        std::string TermsOfServiceLinkText = "Terms of Service";
        std::string PrivacyPolicyLinkText = "Privacy Policy";
        // Quotes the default of `AcceptButtonText`, so change both together.
        std::string AgreeConditionText = "By tapping \"Accept\" you agree to them";
        std::string AcceptButtonText = "Accept";
    };

    bool IsGDPRRequired = false;
    std::string PrivacyPolicyURL;
    std::string TermsOfServiceURL;
    TextData Text;
};

} // namespace Cellblock
