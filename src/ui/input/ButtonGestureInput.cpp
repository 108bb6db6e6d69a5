/*
 * Records a finger's stroke in screen pixels, draws it as a smoothed line and has it recognised
 * when the finger lifts. Pointer down starts the line and the stroke, and updates and the lift add
 * points to them. On release both are handed to a routine, so a new stroke can begin while the
 * last is still being judged. The routine ends by raising the gesture that was found, or None.
 */
#include "ui/input/ButtonGestureInput.h"

#include "engine/core/Input.h"
#include "engine/gestures/StrokeRecognizer.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/config/InputVariablesEditor.h"
#include "framework/config/SettingsData.h"
#include "framework/util/CatmullRom2D.h"
#include "minigames/yard/drawfight/DrawGestureControllerBase.h"

namespace Cellblock {

namespace {

constexpr float k_PointSpacing = 3; ///< pixels

/// Keeps the ends, the corners, and enough of the rest. Needs three points.
std::vector<Vec2> thin(const std::vector<Vec2>& i_Points, const GestureInputData& i_Tuning) {
    std::vector<Vec2> kept{i_Points.front()};
    for (std::size_t i = 1; i + 1 < i_Points.size(); ++i) {
        // Measured from the last point kept, not the previous one, so that many short steps add up
        // to a long one.
        const Vec2 step = i_Points[i] - kept.back();
        // The dot product of two unit directions is the cosine of the turn, 1 for straight on and
        // 0 for a right angle. With a limit of 0.5, a turn of more than 60 degrees is kept however
        // short the step.
        const bool isCorner = kept.size() >= 2 && Dot(Normalized(kept.back() - kept[kept.size() - 2]),
                                                      Normalized(step)) < i_Tuning.MinAngle;
        if (isCorner || Length(step) > i_Tuning.MinDistance) kept.push_back(i_Points[i]);
    }
    kept.push_back(i_Points.back());
    return kept;
}

} // namespace

ButtonGestureInput::ButtonGestureInput() = default;
ButtonGestureInput::~ButtonGestureInput() = default;

void ButtonGestureInput::OnEnable() {
    if (!m_Recognizer) m_Recognizer = Scene::Find<StrokeRecognizer>();
    m_IsDown = false;
    m_CatmullRom = std::make_unique<CatmullRom2D>(GameConfig::Instance().Input.GestureInput.Resolution, false);
    m_GestureRendererController = nullptr;
    // Clears away lines left from before, including one whose stroke was never finished.
    for (SceneObject* line : Object().Children()) line->Destroy();
}

void ButtonGestureInput::OnPointerDown(const PointerEventData& i_Event) {
    // A second press during a stroke is ignored, so it cannot restart the line.
    if (std::exchange(m_IsDown, true)) return;
    m_GestureRendererController = Instantiate(gestureRendererController, &Object());
    m_LastMousePosition = i_Event.Position;
    m_GestureData = Stroke{{{{i_Event.Position}}}};
    sendTapDownEvent(i_Event.Position);
}

void ButtonGestureInput::OnUpdate() {
    if (!m_IsDown) return;
    // Every step of the finger, however many came in one frame: a slow frame must not cut a shape's corners.
    for (const Vec2& point : Input::PointerTrail()) addPoint(point);
    addPoint(Input::PointerPosition());
}

void ButtonGestureInput::addPoint(Vec2 i_Point) {
    // The distance is taken from the last recorded point, so slow movement still counts: two steps
    // of 2 pixels the same way make 4, and the second is recorded. It also drops the repeats that
    // arise when the trail already ends at the pointer's position.
    if (Distance(i_Point, m_LastMousePosition) <= k_PointSpacing) return;
    m_LastMousePosition = i_Point;
    points().push_back(i_Point);
    updateLine();
}

void ButtonGestureInput::OnPointerUp(const PointerEventData& i_Event) {
    if (!m_IsDown) return;
    // The steps of this frame up to where the finger left the glass, which no update has seen yet.
    for (const Vec2& point : Input::PointerTrail()) addPoint(point);
    addPoint(i_Event.Position);
    m_IsDown = false;
    // The routine gets its own line and stroke, because the members may belong to the next stroke
    // before recognition ends.
    StartRoutine(finish(m_GestureRendererController, std::exchange(m_GestureData, Stroke{{{}}})));
    sendTapUpEvent();
}

void ButtonGestureInput::updateLine() {
    if (points().size() < 3) return;
    std::vector<Vec2> local;
    // Only the drawing uses local coordinates; the recorded stroke stays in pixels for the
    // recogniser.
    for (Vec2 point : points()) local.push_back(m_RectTransform->ScreenToLocal(point));

    m_CatmullRom->Update(thin(local, GameConfig::Instance().Input.GestureInput));
    m_GestureRendererController->uILineRenderer->SetPoints(m_CatmullRom->GetPoisitions());
}

Routine ButtonGestureInput::finish(Ref<GestureRendererController> i_Line, Stroke i_Stroke) {
    const GesturesData& gestures = GameConfig::Instance().Settings.Gestures;
    if (!m_DrawGestureController) m_DrawGestureController = Scene::Find<DrawGestureControllerBase>();
    // Refilled for each stroke, so it is matched only against the gestures wanted now. Without a
    // controller the list stays empty.
    m_Recognizer->m_Patterns.clear();
    if (m_DrawGestureController)
        m_Recognizer->m_Patterns = gestures.GetPatterns(m_DrawGestureController->GetGestures());

    const StrokeRecognition recognition = m_Recognizer->Recognize(std::move(i_Stroke));
    while (!recognition.IsFinished()) co_await NextFrame{};

    if (i_Line) i_Line->StartCheckPlayerEvents(); // first, so that it hears a verdict given from inside the event
    const StrokeMatch& match = recognition.Result();
    const GesturesData::GestureData* gesture = match.Pattern ? gestures.GetGesture(*match.Pattern) : nullptr;
    // The score must be above the gesture's threshold: 0.8 against 0.8 gives None, as does a
    // stroke that matches no pattern.
    GestureListeners.Raise(gesture && match.Score > gesture->ScoreToAccept ? gesture->Type : eGestureType::None);
}

} // namespace Cellblock
