#pragma once

#include "framework/core/Singleton.h"

#include <locale>

namespace Cellblock {

/// The one culture in which dates and numbers are written, whatever the device is set to.
class CultureHelperManager final : public Singleton<CultureHelperManager> {
public:
    /// American English, which is what the classic locale writes.
    const std::locale& CultureInfo() const { return std::locale::classic(); }
};

} // namespace Cellblock
