#pragma once

#include "services/analytics/AnalyticsManagerBase.h"

namespace Cellblock {

/// The analytics hub. The game has no events beyond the framework's.
class AnalyticsManager final : public AnalyticsManagerBase {};

} // namespace Cellblock
