/*
 * Builds the error record for a network that gives its code as text.
 */
#include "services/ads/IAdNetworkError.h"

#include <charconv>

namespace Cellblock {

IAdNetworkError::IAdNetworkError(const std::string& i_Code, std::string i_Description)
    : description(std::move(i_Description)) {
    const char* end = i_Code.data() + i_Code.size();
    // The whole text must be consumed: "42" gives 42, while "42x" stops early and gives 0.
    if (std::from_chars(i_Code.data(), end, code).ptr != end) code = 0;
}

} // namespace Cellblock
