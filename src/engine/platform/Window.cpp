#include "engine/platform/Window.h"

#include "engine/core/Display.h"
#include "engine/core/Errors.h"
#include "engine/core/Input.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::int64_t k_MouseId = -1;

eKey keyOf(SDL_Keycode i_Code) {
    const auto after = [](eKey i_First, int i_Steps) { return eKey(int(i_First) + i_Steps); };
    if (i_Code >= SDLK_a && i_Code <= SDLK_z) return after(eKey::A, i_Code - SDLK_a);
    if (i_Code >= SDLK_0 && i_Code <= SDLK_9) return after(eKey::Digit0, i_Code - SDLK_0);
    if (i_Code >= SDLK_F1 && i_Code <= SDLK_F12) return after(eKey::F1, i_Code - SDLK_F1);
    switch (i_Code) {
    case SDLK_SPACE: return eKey::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return eKey::Enter;
    case SDLK_ESCAPE: return eKey::Escape;
    case SDLK_TAB: return eKey::Tab;
    case SDLK_BACKSPACE: return eKey::Backspace;
    case SDLK_LEFT: return eKey::Left;
    case SDLK_RIGHT: return eKey::Right;
    case SDLK_UP: return eKey::Up;
    case SDLK_DOWN: return eKey::Down;
    case SDLK_PLUS:
    case SDLK_KP_PLUS: return eKey::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return eKey::Minus;
    case SDLK_LSHIFT: return eKey::LeftShift;
    case SDLK_RSHIFT: return eKey::RightShift;
    case SDLK_LCTRL: return eKey::LeftControl;
    case SDLK_RCTRL: return eKey::RightControl;
    case SDLK_LALT: return eKey::LeftAlt;
    case SDLK_RALT: return eKey::RightAlt;
    default: return eKey::None;
    }
}

/// 540 x 960, or as much of that shape as the desktop has room for.
IVec2 openingSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::clamp(desktop.h * 92 / 100, 320, 960);
    return {height * 9 / 16, height};
}

} // namespace

Window::Window(const std::string& i_Title, eKind i_Kind) {
    const bool isOffScreen = i_Kind == eKind::OffScreen;
    if (isOffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffScreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot reach a display");
    // Left to itself SDL falls back on drawing to nowhere, and the game would seem to hang.
    if (!isOffScreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        SDL_SetError("neither X11 nor Wayland is running");
        fail("cannot reach a display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const IVec2 size = isOffScreen ? IVec2(540, 960) : openingSize();
    m_Window = SDL_CreateWindow(i_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) fail("cannot open a window with OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(isOffScreen ? 0 : 1);
    SDL_StopTextInput();
}

Window::~Window() {
    close();
}

void Window::fail(const std::string& i_What) {
    const LaunchError error(i_What + ": " + SDL_GetError());
    close();
    throw error;
}

void Window::close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

IVec2 Window::Size() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED;
}
void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

bool Window::PumpEvents() {
    if (Input::IsTextEntryOn() != bool(SDL_IsTextInputActive())) {
        Input::IsTextEntryOn() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_PumpEvents();
    Display::SetWindowSize(Size());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        feed(event);
    }
    return true;
}

void Window::feed(const SDL_Event& i_Event) const {
    const auto feedFinger = [&](ePointerPhase i_Phase) {
        // A touchpad reports fingers too, but speaks through the mouse.
        if (SDL_GetTouchDeviceType(i_Event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        Input::FeedPointer(i_Event.tfinger.fingerId, i_Phase, screenPoint({i_Event.tfinger.x, i_Event.tfinger.y}));
    };
    switch (i_Event.type) {
    case SDL_FINGERDOWN: return feedFinger(ePointerPhase::Down);
    case SDL_FINGERMOTION: return feedFinger(ePointerPhase::Move);
    case SDL_FINGERUP: return feedFinger(ePointerPhase::Up);
    case SDL_MOUSEMOTION:
        return Input::FeedPointer(k_MouseId, ePointerPhase::Move, mousePoint(i_Event.motion.x, i_Event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (i_Event.button.button != SDL_BUTTON_LEFT) return;
        return Input::FeedPointer(k_MouseId,
                                  i_Event.button.state == SDL_PRESSED ? ePointerPhase::Down : ePointerPhase::Up,
                                  mousePoint(i_Event.button.x, i_Event.button.y));
    case SDL_KEYDOWN:
        if (keyOf(i_Event.key.keysym.sym) == eKey::Backspace) Input::FeedText({TextEvent::eKind::Backspace});
        if (keyOf(i_Event.key.keysym.sym) == eKey::Enter) Input::FeedText({TextEvent::eKind::Submit});
        return Input::FeedKey(keyOf(i_Event.key.keysym.sym), true);
    case SDL_KEYUP: return Input::FeedKey(keyOf(i_Event.key.keysym.sym), false);
    case SDL_TEXTINPUT: return Input::FeedText({TextEvent::eKind::Insert, i_Event.text.text});
    case SDL_WINDOWEVENT:
        if (i_Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || i_Event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            Input::FeedFocusLost();
        }
    }
}

Vec2 Window::screenPoint(Vec2 i_Fraction) const {
    return Vec2(i_Fraction.x, 1 - i_Fraction.y) * Vec2(Display::WindowSize()) - Display::Viewport().Min;
}

Vec2 Window::mousePoint(int i_X, int i_Y) const {
    IVec2 size;
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return screenPoint((Vec2(i_X, i_Y) + 0.5f) / Vec2(glm::max(size, 1)));
}

} // namespace Engine
