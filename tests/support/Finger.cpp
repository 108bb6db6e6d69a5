/*
 * Turns a script's gestures into pointer and text events at a human pace. `Press`, `MoveTowards`
 * and `Release` feed the pointer events and keep the finger's state; the other gestures are made
 * of them. Taps on a widget first poll `TapPointOf` frame by frame until the widget can be
 * reached. The free functions at the end tell a script where things are on the screen.
 */
#include "support/Finger.h"

#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::int64_t k_FingerId = 0;

// `MoveTo` tests its end against this same clamped point, so a target off the screen ends at the
// edge instead of looping for ever.
Vec2 keptOnScreen(Vec2 i_Point) {
    return glm::clamp(i_Point, Vec2(0), Display::Size());
}

} // namespace

Routine Finger::Tap(std::string i_ObjectName, float i_Timeout) {
    return tapWhenReachable(std::move(i_ObjectName), nullptr, i_Timeout);
}
Routine Finger::Tap(Ref<SceneObject> i_Widget, float i_Timeout) {
    return tapWhenReachable({}, i_Widget, i_Timeout);
}

// An empty name means that the widget is meant.
Routine Finger::tapWhenReachable(std::string i_Name, Ref<SceneObject> i_Widget, float i_Timeout) {
    Note("tapping " + (i_Name.empty() ? i_Widget->Path() : i_Name));
    co_await Release();
    double seenSince = now();
    for (const double start = now();; checkPatience(start, i_Timeout)) {
        const std::optional<Vec2> point = i_Name.empty() ? TapPointOf(i_Widget) : TapPointOf(i_Name);
        // Each frame without a tap point restarts the wait, so the widget must stay reachable for
        // the whole reaction time. One uncovered at 1 s is tapped at about 1.25 s, at the point
        // found last.
        if (!point) seenSince = now();
        if (point && now() - seenSince >= k_ReactionTime) {
            co_await Tap(*point);
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine Finger::Tap(Vec2 i_Point) {
    return Hold(i_Point, k_TapLength);
}

// The time counts from the press itself, so the frame that `Press` waits is part of it.
Routine Finger::Hold(Vec2 i_Point, float i_Seconds) {
    co_await Press(i_Point);
    while (now() - m_LastPress < i_Seconds) co_await NextFrame{};
    co_await Release();
}

Routine Finger::Drag(Vec2 i_From, Vec2 i_To, float i_Speed) {
    co_await Press(i_From);
    co_await MoveTo(i_To, i_Speed);
    co_await Release();
}

Routine Finger::Press(Vec2 i_Point) {
    // Checked first, so that a bad point throws before the finger has changed.
    if (!IsOnScreen(i_Point)) throw std::runtime_error(fmt::format("({}, {}) is off the screen", i_Point.x, i_Point.y));
    co_await Release();
    while (now() - m_LastPress < k_TapInterval - 1e-4) co_await NextFrame{};
    // Set after the wait above, as both the interval between presses and the length of a hold
    // count from here. The initial -1 lets a press at time 0 go ahead at once.
    m_LastPress = now();
    m_IsDown = true;
    m_Position = i_Point;
    Input::FeedPointer(k_FingerId, ePointerPhase::Down, m_Position);
    co_await NextFrame{};
}

Routine Finger::MoveTo(Vec2 i_Point, float i_Speed) {
    while (m_Position != keptOnScreen(i_Point)) co_await MoveTowards(i_Point, i_Speed);
}

Routine Finger::MoveTowards(Vec2 i_Point, float i_Speed) {
    // At the top speed of 2, a screen 810 wide and a frame of 1/60 s give a step of 27 pixels.
    // Faster requests are cut to that speed.
    const float step = std::min(i_Speed, k_TopSpeed) * float(Display::Width()) * Time::RealDelta();
    // The new position is worked out from the old one before the exchange stores it. `Engine::` is
    // needed because the member of the same name hides the free function.
    const Vec2 from = std::exchange(m_Position, Engine::MoveTowards(m_Position, keptOnScreen(i_Point), step));
    // A raised finger changes its position without an event.
    if (m_IsDown && m_Position != from) Input::FeedPointer(k_FingerId, ePointerPhase::Move, m_Position);
    co_await NextFrame{};
}

Routine Finger::Release() {
    // Reads and clears the flag in one go, so a second release sends no second Up.
    if (!std::exchange(m_IsDown, false)) co_return;
    Input::FeedPointer(k_FingerId, ePointerPhase::Up, m_Position);
    co_await NextFrame{};
}

Routine Finger::Type(std::string i_Text) {
    co_await WaitUntil("a text field has the focus", &Input::IsTextEntryOn, 2);
    Input::FeedText({TextEvent::eKind::Insert, std::move(i_Text)});
    co_await React();
    Input::FeedText({TextEvent::eKind::Submit});
    co_await NextFrame{};
}

Routine Finger::React() {
    co_await RealSeconds{k_ReactionTime};
}
double Finger::now() {
    return Time::PreciseRealNow();
}

void Finger::checkPatience(double i_Since, float i_Timeout) const {
    if (now() - i_Since > i_Timeout) throw std::runtime_error(fmt::format("gave up {} after {} s", m_Doing, i_Timeout));
}

Vec2 ScreenAt(float i_X, float i_Y) {
    return Display::Size() * Vec2(i_X, i_Y);
}
Vec2 ScreenPointOf(Vec3 i_WorldPoint) {
    return Vec2(Camera::Main()->WorldToScreenPoint(i_WorldPoint));
}
bool IsOnScreen(Vec2 i_Point) {
    return Rect{Vec2(0), Display::Size()}.Contains(i_Point);
}
Rect ScreenRectOf(const SceneObject& i_Object) {
    // Starts inside out, so the first point sets both corners. If nothing is included, Min stays
    // above Max, which the check at the end turns into an error.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto include = [&](Vec3 i_Point) {
        const Vec2 onScreen = ScreenPointOf(i_Point);
        seen.Min = glm::min(seen.Min, onScreen);
        seen.Max = glm::max(seen.Max, onScreen);
    };
    for (const MeshRenderer* renderer : i_Object.GetAllInChildren<MeshRenderer>()) {
        const Bounds box = renderer->WorldBounds();
        // The three bits of the number choose the sides: corner 5 is Max.x, Min.y, Max.z.
        for (int corner = 0; corner < 8; ++corner)
            include({corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                     corner & 4 ? box.Max.z : box.Min.z});
    }
    for (const SpriteRenderer* sprite : i_Object.GetAllInChildren<SpriteRenderer>())
        for (const float x : {-0.5f, 0.5f})
            for (const float y : {-0.5f, 0.5f})
                include(sprite->Object().TransformPoint(Vec3(Vec2(x, y) * sprite->m_Size, 0)));
    if (seen.Min.x > seen.Max.x) throw std::runtime_error(i_Object.Name() + " draws nothing");
    return seen;
}

bool Visible(std::string_view i_ObjectName) {
    return Scene::FindByName(i_ObjectName) != nullptr;
}

std::optional<Vec2> TapPointOf(const SceneObject* i_Widget) {
    const RectTransform* rect = i_Widget && i_Widget->IsActiveInHierarchy() ? i_Widget->Get<RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    const Rect area = rect->ScreenRect();
    // The centre is tried first, then points nearer the edges, so a partly covered widget can
    // still be tapped. An area from (100, 0) to (300, 100) gives (200, 50), (200, 25), (200, 75),
    // (140, 50) and (260, 50).
    for (const Vec2& part :
         {Vec2(0.5f, 0.5f), Vec2(0.5f, 0.25f), Vec2(0.5f, 0.75f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f)}) {
        const Vec2 point = area.Min + area.Size() * part;
        const SceneObject* target = IsOnScreen(point) ? PressTargetAt(point) : nullptr;
        if (target && target->IsWithin(*i_Widget)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> TapPointOf(std::string_view i_ObjectName) {
    const auto isNamed = [i_ObjectName](const SceneObject& i_Object) { return i_Object.Name() == i_ObjectName; };
    // Several objects may share the name, so one that is hidden or covered does not stop the
    // search.
    for (const SceneObject* object : Scene::FindWhere(isNamed)) {
        if (const std::optional<Vec2> point = TapPointOf(object)) return point;
    }
    return std::nullopt;
}

} // namespace Engine
