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

class CatmullRom2D;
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

    ButtonGestureInput();
    ~ButtonGestureInput() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void addPoint(Vec2 i_Point);
    void updateLine();
    Routine finish(Ref<GestureRendererController> i_Line, Stroke i_Stroke);

    /// The stroke's one line, in screen pixels.
    std::vector<Vec2>& points() { return m_GestureData.Lines.front().Points; }

    bool m_IsDown = false;
    std::unique_ptr<CatmullRom2D> m_CatmullRom; ///< smooths the drawn line
    Ref<GestureRendererController> m_GestureRendererController;
    Stroke m_GestureData{{{}}}; ///< the stroke so far, handed to the recogniser when it ends
    Vec2 m_LastMousePosition{0}; ///< the finger at the last point kept
    Ref<DrawGestureControllerBase> m_DrawGestureController;
};

} // namespace Cellblock
