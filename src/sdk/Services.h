#pragma once

#include "sdk/AdMediation.h"
#include "sdk/AnalyticsServices.h"

#include <string_view>

namespace Cellblock::Sdk {

// The running application's outside services. Services.cpp alone chooses the implementations.

AdMediation& Ads();
DesignAnalytics& Design();
Attribution& Installs();
MobileAnalytics& Mobile();
Social& SocialNetwork();

/// The version of the service that is built in under that name; empty for any other.
std::string VersionOf(std::string_view i_Name);

} // namespace Cellblock::Sdk
