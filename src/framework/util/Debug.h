#pragma once

#include "engine/core/Application.h"
#include "framework/Game.h"

namespace Cellblock {

/// The front through which game code would log. The game writes no log output, so every call but `isDebugBuild` is
/// silent; errors that matter go through the engine's error record instead.
struct Debug {
    /// Whether this is a development build, with the debug keys and panels.
    static bool isDebugBuild() { return Application::IsDevelopmentBuild(); }

    template <class... Values>
    static void Log(const Values&...) {}
    template <class... Values>
    static void LogFormat(const Values&...) {}
    template <class... Values>
    static void LogWarning(const Values&...) {}
    template <class... Values>
    static void LogError(const Values&...) {}
    template <class... Values>
    static void LogException(const Values&...) {}
    template <class... Values>
    static void Assert(const Values&...) {}
    template <class... Values>
    static void DrawLine(const Values&...) {}
    template <class... Values>
    static void DrawRay(const Values&...) {}
    static void Break() {}
    static void ClearDeveloperConsole() {}
};

} // namespace Cellblock
