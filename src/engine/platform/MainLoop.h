#pragma once

#include "engine/core/Errors.h"

#include <string>

namespace Engine {

/// Opens a window, calls the function to load the first scene, and runs frames until the window is closed.
/// Returns the program's exit code; what kept it from starting is one line on standard error.
int RunInWindow(const std::string& i_Title, const Action& i_Boot);

} // namespace Engine
