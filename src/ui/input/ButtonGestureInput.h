#pragma once

#include "engine/gestures/Stroke.h"
#include "framework/config/eGestureType.h"
#include "ui/input/ButtonJoystickBase.h"
#include "ui/input/GestureRendererController.h"

namespace Engine {
class RectTransform;
class StrokeRecognizer;
} // namespace Engine

namespace Cellblock {

class DrawGestureControllerBase;

/// A touch area that draws the finger's stroke and says which gesture it was. Its children are the strokes' lines, and
/// are destroyed whenever it is enabled.
class ButtonGestureInput final : public ButtonJoystickBase {
public:
    using GestureInputData = Cellblock::GestureInputData;

    /// Raised once for each stroke; `None` when it was none of the gestures asked for.
    static inline Global<Event<eGestureType>> GestureListeners;

    Ref<RectTransform> m_RectTransform; ///< in whose space the lines are drawn
    Ref<StrokeRecognizer> m_Recognizer; ///< the scene's when unset
    Template<GestureRendererController> gestureRendererController;

    void OnPointerDown(const PointerEventData& i_Event) override;
    void OnPointerUp(const PointerEventData& i_Event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void addPoint(Vec2 i_Point);
    void updateLine();
    Routine finish(Ref<GestureRendererController> i_Line, Stroke i_Stroke);

    bool m_IsDown = false;
    Ref<GestureRendererController> m_GestureRendererController;
    std::vector<Vec2> m_Points; ///< the stroke so far, in screen pixels
    Ref<DrawGestureControllerBase> m_DrawGestureController;
};

} // namespace Cellblock
