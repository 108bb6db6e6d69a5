#pragma once

#include "engine/core/Math.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// A portrait window with a current OpenGL ES 3.0 context. It feeds what happens in it to Input and Display.
class Window final {
public:
    enum class eKind {
        OnScreen,
        OffScreen, ///< only a context: needs no display
    };

    /// Throws a LaunchError when there is no display or no such context.
    Window(const std::string& i_Title, eKind i_Kind);
    Window(const Window&) = delete;
    ~Window();

    /// In pixels, which on a dense display are more than the desktop's units.
    IVec2 Size() const;
    /// Whether the player has minimised it, when nothing need be drawn.
    bool IsMinimised() const;
    /// Passes on the events since the last call. False once the player has closed the window.
    bool PumpEvents();
    /// Shows what was drawn since the last call.
    void Present();

private:
    [[noreturn]] void fail(const std::string& i_What);
    void close();
    void feed(const SDL_Event& i_Event) const;
    /// From fractions of the window, counted from its top left.
    Vec2 screenPoint(Vec2 i_Fraction) const;
    Vec2 mousePoint(int i_X, int i_Y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace Engine
