#pragma once

#include <string>

namespace Cellblock {

/// One app that the game promotes.
struct AdConfiguration {
    bool IOS = false;
    std::string IOSAppID;
    bool Android = false;
    std::string AndroidAppID;
    std::string VideoClip; ///< a "file://" address
};

} // namespace Cellblock
