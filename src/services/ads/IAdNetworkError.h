#pragma once

#include <string>

namespace Cellblock {

/// What an ad network says went wrong.
class IAdNetworkError final {
public:
    int code = 0;
    std::string description;

    IAdNetworkError(int i_Code, std::string i_Description) : code(i_Code), description(std::move(i_Description)) {}
    /// A code that is not a decimal integer gives 0.
    IAdNetworkError(const std::string& i_Code, std::string i_Description);

    int getErrorCode() const { return code; }
    int getCode() const { return code; }
    const std::string& getDescription() const { return description; }
    std::string ToString() const { return std::to_string(code) + " : " + description; }
};

} // namespace Cellblock
