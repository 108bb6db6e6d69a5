#pragma once

#include "ui/input/ButtonJoystickBase.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// The movement joystick, which appears under the finger. Its drag is a direction, and its power runs from 0 to 1.
/// The configuration chooses between its own stick (old) and the `InputManager`'s (new).
class ButtonJoystickInput final : public ButtonJoystickBase {
public:
    /// The old stick, anchored at the centre of the widget.
    struct GraphicData {
        Ref<SceneObject> Root;
        Ref<RectTransform> Circle; ///< the ring
        Ref<RectTransform> MousePosition; ///< the knob
        Ref<Image> m_CircleImage;
        Ref<Image> m_MousePositionImage;
    };

    GraphicData m_GraphicData;
    Ref<Image> m_Root; ///< the touch area
    Ref<Image> m_Joystick; ///< the new stick's ring, anchored at the bottom left of the screen
    Ref<Image> m_JoystickHandle; ///< its knob, a child of the ring
    Ref<RectTransform> m_Self;

    void OnPointerDown(const PointerEventData& i_Event) override;
    void OnPointerUp(const PointerEventData& i_Event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Canvas* canvas();
    /// Zero unless the canvas has an active camera.
    Vec2 toLocal(Vec2 i_ScreenPoint);
    void updateOld();
    void updateNew();
    void showGraphics();
    void hideGraphics();
    void placeGraphics();
    /// Turns the stick with the camera, so that a held direction keeps pointing the same way in the world.
    Routine compensateTurn(float i_Delay, float i_Time, float i_Degrees);

    bool m_IsDown = false;
    bool m_IsForceUpdate = false;
    Vec2 m_MousePosition{0}; ///< the knob, in the widget's space
    Vec2 m_CentrePosition{0};
    Vec2 m_NewMousePosition{0}; ///< the finger, in the widget's space
    Vec2 m_MouseRelevancePos{0}; ///< the finger from the centre
    Ref<Canvas> m_Canvas;
    RoutineHandle m_Compensation;
};

} // namespace Cellblock
