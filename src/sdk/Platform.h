#pragma once

namespace Cellblock::Sdk {

enum class ePlatform { Desktop, Android, IOS };

/// The services have separate ids for each store.
constexpr ePlatform k_Platform =
#if defined(__ANDROID__)
    ePlatform::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    ePlatform::IOS;
#else
    ePlatform::Desktop;
#endif

} // namespace Cellblock::Sdk
