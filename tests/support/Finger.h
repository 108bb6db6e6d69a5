#pragma once

#include "engine/core/Input.h"
#include "engine/core/Scene.h"

#include <optional>
#include <string>

namespace Engine {

/// A player's finger, for scripts. It acts only by touching the screen, through the real input path, and keeps to a
/// human pace by itself. It waits in real time. What it cannot do throws, which ends the script and fails the test.
class Finger final : public Component {
public:
    static constexpr float k_TapInterval = 0.25f; ///< seconds from one press to the next, at least
    static constexpr float k_TapLength = 0.06f; ///< seconds
    static constexpr float k_ReactionTime = 0.25f; ///< seconds
    static constexpr float k_TopSpeed = 2; ///< screen widths a second

    /// Waits until a press would reach the widget (of that name), reacts, and taps it.
    Routine Tap(std::string i_ObjectName, float i_Timeout = 10);
    Routine Tap(Ref<SceneObject> i_Widget, float i_Timeout = 10);
    /// Taps a screen point with no time to react.
    Routine Tap(Vec2 i_Point);
    Routine Hold(Vec2 i_Point, float i_Seconds);
    /// Press, MoveTo and Release. Speeds are screen widths a second.
    Routine Drag(Vec2 i_From, Vec2 i_To, float i_Speed = k_TopSpeed);

    /// Lifts the finger first if it is down. The point must be on the screen.
    Routine Press(Vec2 i_Point);
    Routine MoveTo(Vec2 i_Point, float i_Speed = k_TopSpeed);
    /// One frame of MoveTo, for following something that moves. The finger stays on the screen.
    Routine MoveTowards(Vec2 i_Point, float i_Speed = k_TopSpeed);
    /// Does nothing when the finger is up.
    Routine Release();
    /// Types into the field that has the focus, and submits it.
    Routine Type(std::string i_Text);

    /// The time a person needs to act on what they have just seen.
    Routine React();
    /// Waits for something to be so; the text names it in the failure. Name the condition before the `co_await` if
    /// it captures anything but references and numbers: g++ 12 destroys such temporaries twice.
    template <class Condition>
    Routine WaitUntil(const char* i_What, Condition i_Condition, float i_Timeout = 30) {
        Note(std::string("waiting until ") + i_What);
        for (const double start = now(); !i_Condition(); checkPatience(start, i_Timeout)) co_await NextFrame{};
    }

    bool IsDown() const { return m_IsDown; }
    Vec2 Position() const { return m_Position; }
    /// Names the script's present step, for the report of a stall.
    void Note(std::string i_Step) { m_Doing = std::move(i_Step); }
    const std::string& Doing() const { return m_Doing; }

private:
    static double now();
    void checkPatience(double i_Since, float i_Timeout) const;
    Routine tapWhenReachable(std::string i_Name, Ref<SceneObject> i_Widget, float i_Timeout);

    Vec2 m_Position;
    bool m_IsDown = false;
    double m_LastPress = -1;
    std::string m_Doing = "nothing yet";
};

// What a script can see.

/// A screen point from fractions of the screen, (0, 0) at its bottom left.
Vec2 ScreenAt(float i_X, float i_Y);
/// Where the main camera shows a point of the world.
Vec2 ScreenPointOf(Vec3 i_WorldPoint);
bool IsOnScreen(Vec2 i_Point);
/// The part of the screen that an object and its children draw on, from their meshes' boxes.
Rect ScreenRectOf(const SceneObject& i_Object);
/// Whether an active object has that name.
bool Visible(std::string_view i_ObjectName);
/// A point on the screen where a press would reach this widget or something in it; none while it is covered.
std::optional<Vec2> TapPointOf(const SceneObject* i_Widget);
std::optional<Vec2> TapPointOf(std::string_view i_ObjectName);
inline bool CanTap(std::string_view i_ObjectName) {
    return TapPointOf(i_ObjectName).has_value();
}

} // namespace Engine
