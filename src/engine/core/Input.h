#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace Engine {

// clang-format off
enum class eKey {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Left, Right, Up, Down, Plus, Minus,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

enum class ePointerPhase { Down, Move, Up };

struct PointerEvent {
    ePointerPhase Phase = ePointerPhase::Move;
    Vec2 Position; ///< a screen point
    bool IsCancelled = false; ///< an Up caused by losing focus: a release, but never a click
};

struct TextEvent {
    enum class eKind { Insert, Backspace, Submit };

    eKind Kind = eKind::Insert;
    std::string Text; ///< UTF-8
};

/// This frame's input. There is one pointer: the first finger down, or the mouse.
namespace Input {

/// In the order they happened. A Move is reported only between a Down and its Up.
std::span<const PointerEvent> PointerEvents();
/// Where the pointer is, or was last, in screen points.
Vec2 PointerPosition();
/// Every place that the pointer went through during the frame, while it was down, in order; its events keep only the
/// last move of a frame. Empty when it did not move.
std::span<const Vec2> PointerTrail();
/// Whether a finger or the mouse button is down this frame.
bool IsPointerDown();
/// Whether the pointer went down during the frame.
bool WasPointerPressed();
/// Whether the pointer came up during the frame.
bool WasPointerReleased();

/// Keys reach only a development build. A physics step sees every press since the step before.
bool IsKeyDown(eKey i_Key);
/// Whether the key went down during the frame.
bool WasKeyPressed(eKey i_Key);
/// Whether the key came up during the frame.
bool WasKeyReleased(eKey i_Key);

/// The text typed during the frame, in order, while text entry is on.
std::span<const TextEvent> TextEvents();
/// While set, the platform offers its keyboard, and typing yields text events instead of keys.
void SetTextEntry(bool i_IsOn);
/// Whether text entry is on.
bool IsTextEntryOn();

/// The window, or a test, reports what happened; the game sees it from the next frame.
void FeedPointer(std::int64_t i_FingerId, ePointerPhase i_Phase, Vec2 i_Position);
/// Reports a key going down or up.
void FeedKey(eKey i_Key, bool i_IsDown);
/// Reports typed text or an edit of it.
void FeedText(TextEvent i_Event);
/// Reports that the window lost the input: a finger that was down comes up, and so does every key.
void FeedFocusLost();

/// The application calls these at the start of a frame and after each physics step.
void BeginFrame();
void EndPhysicsStep();

} // namespace Input
} // namespace Engine
