#pragma once

#include "framework/config/ShakeData.h"

namespace Cellblock {

/// The Camera section.
struct CameraVariablesEditor {
    ShakeArrayData ShakeData;
};

} // namespace Cellblock
