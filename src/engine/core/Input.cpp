/*
 * Gathers what is fed in the batch Coming and shows the game a copy, Frame, so that events, keys
 * and the pointer read the same throughout a frame. BeginFrame makes the copy, then empties the
 * events but keeps what lasts: the held keys, the position and the finger. Presses also collect in
 * UnseenByPhysics until EndPhysicsStep, so a frame without a step loses none.
 */
#include "engine/core/Input.h"

#include "engine/core/Application.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

namespace Engine {
namespace {

using Keys = std::bitset<size_t(eKey::Count)>;

struct Batch {
    std::vector<PointerEvent> Pointer;
    std::vector<Vec2> Trail;
    std::vector<TextEvent> Text;
    Keys Down, Pressed, Released;
    Vec2 Position;
    std::optional<std::int64_t> Finger; ///< the one that is the pointer
};

struct State {
    Batch Coming, Frame;
    Keys UnseenByPhysics;
    bool IsTextEntryOn = false;
};

Global<State> s_State;

bool happened(ePointerPhase i_Phase) {
    return std::ranges::count(s_State.Frame.Pointer, i_Phase, &PointerEvent::Phase) > 0;
}

} // namespace

std::span<const PointerEvent> Input::PointerEvents() {
    return s_State.Frame.Pointer;
}
Vec2 Input::PointerPosition() {
    return s_State.Frame.Position;
}
std::span<const Vec2> Input::PointerTrail() {
    return s_State.Frame.Trail;
}
bool Input::IsPointerDown() {
    // A tap that starts and ends within one frame reads false here, though its press and release
    // are both reported.
    return s_State.Frame.Finger.has_value();
}
bool Input::WasPointerPressed() {
    return happened(ePointerPhase::Down);
}
bool Input::WasPointerReleased() {
    return happened(ePointerPhase::Up);
}
bool Input::IsKeyDown(eKey i_Key) {
    return s_State.Frame.Down[size_t(i_Key)];
}

bool Input::WasKeyPressed(eKey i_Key) {
    return (Time::IsInPhysicsStep() ? s_State.UnseenByPhysics : s_State.Frame.Pressed)[size_t(i_Key)];
}

bool Input::WasKeyReleased(eKey i_Key) {
    return s_State.Frame.Released[size_t(i_Key)];
}
std::span<const TextEvent> Input::TextEvents() {
    return s_State.Frame.Text;
}
void Input::SetTextEntry(bool i_IsOn) {
    s_State.IsTextEntryOn = i_IsOn;
}
bool Input::IsTextEntryOn() {
    return s_State.IsTextEntryOn;
}

void Input::FeedPointer(std::int64_t i_FingerId, ePointerPhase i_Phase, Vec2 i_Position) {
    Batch& coming = s_State.Coming;
    if (!coming.Finger) {
        // With no finger down, an Up has nothing to end, and a Move just updates the position.
        if (i_Phase == ePointerPhase::Up) return;
        coming.Position = i_Position;
        if (i_Phase == ePointerPhase::Move) return;
        coming.Finger = i_FingerId;
    } else if (coming.Finger != i_FingerId || i_Phase == ePointerPhase::Down) {
        // Other fingers are ignored until the first comes up, and so is a second Down of the same
        // one.
        return;
    }

    coming.Position = i_Position;
    coming.Trail.push_back(i_Position);
    if (i_Phase == ePointerPhase::Up) coming.Finger.reset();
    // However fast the device reports, a drag moves once a frame.
    if (i_Phase == ePointerPhase::Move && !coming.Pointer.empty() && coming.Pointer.back().Phase == i_Phase) {
        // Down, Move, Move leaves the Down and the later Move; the trail has already kept both
        // places.
        coming.Pointer.pop_back();
    }
    coming.Pointer.push_back({i_Phase, i_Position});
}

void Input::FeedKey(eKey i_Key, bool i_IsDown) {
    Batch& coming = s_State.Coming;
    // Text entry blocks only the downs, so a key held since before it can still come up.
    if (!Application::IsDevelopmentBuild() || i_Key == eKey::None || (i_IsDown && s_State.IsTextEntryOn)) return;
    // A repeated report of the same state is no new press or release.
    if (coming.Down[size_t(i_Key)] == i_IsDown) return;
    coming.Down[size_t(i_Key)] = i_IsDown;
    (i_IsDown ? coming.Pressed : coming.Released).set(size_t(i_Key));
}

void Input::FeedText(TextEvent i_Event) {
    if (s_State.IsTextEntryOn) s_State.Coming.Text.push_back(std::move(i_Event));
}

void Input::FeedFocusLost() {
    Batch& coming = s_State.Coming;
    if (coming.Finger) coming.Pointer.push_back({ePointerPhase::Up, coming.Position, true});
    coming.Finger.reset();
    // Every held key counts as released in the coming frame, and none stays down.
    coming.Released |= std::exchange(coming.Down, {});
}

void Input::BeginFrame() {
    Batch& coming = s_State.Coming;
    s_State.Frame = coming;
    // Added to the set, not assigned, since presses of earlier frames may still await a step.
    s_State.UnseenByPhysics |= coming.Pressed;
    coming.Pointer.clear();
    coming.Trail.clear();
    coming.Text.clear();
    coming.Pressed = coming.Released = {};
}

void Input::EndPhysicsStep() {
    s_State.UnseenByPhysics.reset();
}

} // namespace Engine
