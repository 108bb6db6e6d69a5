#pragma once

#include "engine/platform/Preferences.h"

namespace Cellblock {

/// A stored bool is the integer 1; any other integer is false.
inline bool GetStoredFlag(std::string_view i_Key, bool i_Default = false) {
    return Engine::Preferences::GetInt(i_Key, i_Default ? 1 : 0) == 1;
}

inline void SetStoredFlag(std::string_view i_Key, bool i_Value) {
    Engine::Preferences::SetInt(i_Key, i_Value ? 1 : 0);
}

} // namespace Cellblock
