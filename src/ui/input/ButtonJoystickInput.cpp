/*
 * Turns a held finger into drag events through one of two sticks, chosen by the configuration on
 * each call. The old stick keeps a centre and a knob in the widget's space: a press puts both
 * under the finger, and updates while it is held move them and report the offset between them. The
 * new stick takes its place and direction from `InputManager`, then shows and forwards them. When
 * the camera starts a turn, a routine can rotate the old stick's centre about the finger and make
 * the next update report the result.
 */
#include "ui/input/ButtonJoystickInput.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/GameConfig.h"
#include "framework/config/InputVariablesEditor.h"
#include "framework/services/InputManager.h"
#include "minigame/cameras/CameraRoot.h"

namespace Cellblock {

namespace {

const InputVariablesEditor& config() {
    return GameConfig::Instance().Input;
}

/// Degrees to the right from one heading to another.
float turnBetween(Vec3 i_FromEuler, Vec3 i_ToEuler) {
    // Flattening both headings drops their pitch, and the signed angle takes the short way round:
    // from a yaw of 350 to one of 10 it is 20, not -340.
    return SignedAngle(WithY(Euler(i_FromEuler) * k_Forward, 0), WithY(Euler(i_ToEuler) * k_Forward, 0), k_Up);
}

void fadeIn(Image& i_Image, float i_Size, float i_Alpha) {
    // A fade left over from an earlier press would go on writing the alpha alongside the new one.
    Tweens::KillTarget(i_Image);
    i_Image.Rectangle().SetSizeDelta(Vec2(i_Size));
    i_Image.SetColor(config().Joystick.Graphics.Color.WithAlpha(0));
    Tweens::Fade(i_Image, i_Alpha, 0.15f).Ease(eEase::Linear);
}

} // namespace

void ButtonJoystickInput::OnEnable() {
    m_Root->SetEnabled(true);
    m_GraphicData.Root->SetActive(false);
    m_Joystick->Object().SetActive(false);
    m_IsDown = false;
    Listen(CameraRoot::OnStartAnimation, [this](const std::string&, CameraRoot& i_Rig, Vec3 i_Rotation, Vec3,
                                                float i_Time, float i_Delay, eEase) {
        if (!config().Joystick.FixInRotation) return;
        // Two routines at once would both rotate the centre, so a new turn replaces the one under
        // way.
        m_Compensation.Stop();
        m_Compensation = StartRoutine(compensateTurn(i_Delay, i_Time, turnBetween(i_Rig.Rotation(), i_Rotation)));
    });
}

void ButtonJoystickInput::OnPointerDown(const PointerEventData& i_Event) {
    m_IsDown = true;
    if (config().IsNewJoystick()) {
        InputManager::Instance().InputDown();
        if (config().NewJoystick.IsShowVisuals) m_Joystick->Object().SetActive(true);
    } else {
        m_MousePosition = m_CentrePosition = toLocal(i_Event.Position);
        if (config().Joystick.Visiable) showGraphics();
        placeGraphics();
    }
    sendTapDownEvent(i_Event.Position);
}

void ButtonJoystickInput::OnPointerUp(const PointerEventData&) {
    m_IsDown = false;
    if (config().IsNewJoystick()) {
        InputManager::Instance().InputUp();
        m_Joystick->Object().SetActive(false);
    } else {
        hideGraphics();
    }
    sendTapUpEvent();
}

void ButtonJoystickInput::OnUpdate() {
    // The new stick is not gated by `m_IsDown`; the manager's threshold decides whether it
    // reports.
    if (config().IsNewJoystick())
        updateNew();
    else if (m_IsDown)
        updateOld();
}

void ButtonJoystickInput::updateOld() {
    const InputVariablesEditor::JoystickData& stick = config().Joystick;
    m_NewMousePosition = toLocal(Input::PointerPosition());
    const Vec2 move = glm::abs(m_NewMousePosition - m_MousePosition);
    // The flag is tested first so that each pass clears it. Behind the movement test it could stay
    // set and force a later update.
    if (std::exchange(m_IsForceUpdate, false) || std::max(move.x, move.y) > stick.Sensitivity) {
        m_MouseRelevancePos = m_NewMousePosition - m_CentrePosition;
        const Vec2 offset = ClampLength(m_MouseRelevancePos, stick.PowerRadius);
        // A centre that is not static is towed behind the finger. With a radius of 100, the centre
        // at 0 and the finger at 150, the offset is 100, the centre moves to 50 and the knob lands
        // at 150. A static centre stays at 0 and the knob stops at 100.
        if (!stick.IsStatic) m_CentrePosition = m_NewMousePosition - offset;
        m_MousePosition = m_CentrePosition + offset;
        sendDragEvent(Normalized(offset), Clamp01(Length(offset) / stick.PowerRadius), Input::PointerPosition());
    }
    placeGraphics();
}

void ButtonJoystickInput::updateNew() {
    const InputManager& input = InputManager::Instance();
    if (input.IsUnderThreshold()) return;
    m_Joystick->Rectangle().SetSizeDelta(Vec2(2 * config().NewJoystick.Radius));
    // Pixels become canvas units here: 300 pixels at a scale factor of 2 give 150.
    m_Joystick->Rectangle().SetAnchoredPosition(input.JoystickPosition() / canvas()->ScaleFactor());
    m_JoystickHandle->Rectangle().SetAnchoredPosition(input.JoystickHandlePosition());
    sendDragEvent(input.JoystickDirection(), 1, Input::PointerPosition());
}

Routine ButtonJoystickInput::compensateTurn(float i_Delay, float i_Time, float i_Degrees) {
    while (i_Delay > 0 && m_IsDown) {
        i_Delay -= Time::Delta();
        co_await NextFrame{};
    }
    // The last step is cut to the time left, so a full run adds up to `i_Degrees`: 90 degrees over
    // 0.5 s turn by 18 in a frame of 0.1 s. A time of zero skips the loop, and the division with
    // it.
    for (float left = i_Time; left > 0 && m_IsDown;) {
        const float step = std::min(Time::Delta(), left);
        left -= step;
        const Vec2 toCentre(AngleAxis(i_Degrees * step / i_Time, k_Forward) *
                            Vec3(m_CentrePosition - m_MousePosition, 0));
        m_MousePosition = toLocal(Input::PointerPosition());
        m_CentrePosition = m_MousePosition + toCentre;
        // A finger held still would fail the sensitivity test, although the direction has just
        // changed.
        m_IsForceUpdate = true;
        co_await NextFrame{};
    }
}

Canvas* ButtonJoystickInput::canvas() {
    if (!m_Canvas) m_Canvas = Canvas::RootOf(Object());
    return m_Canvas;
}

Vec2 ButtonJoystickInput::toLocal(Vec2 i_ScreenPoint) {
    const Camera* camera = canvas() ? canvas()->WorldCamera() : nullptr;
    if (!camera || !camera->Object().IsActiveInHierarchy()) return Vec2(0);
    return m_Self->ScreenToLocal(glm::clamp(i_ScreenPoint, -10000.f, 10000.f));
}

void ButtonJoystickInput::showGraphics() {
    const InputVariablesEditor::JoystickData& stick = config().Joystick;
    m_GraphicData.Root->SetActive(true);
    fadeIn(*m_GraphicData.m_CircleImage, 2 * stick.PowerRadius, stick.Graphics.TransparencyStroke);
    fadeIn(*m_GraphicData.m_MousePositionImage, stick.Graphics.RaidusIndicator, stick.Graphics.TransparencyIndicator);
}

void ButtonJoystickInput::hideGraphics() {
    Tweens::KillTarget(*m_GraphicData.m_CircleImage);
    Tweens::KillTarget(*m_GraphicData.m_MousePositionImage);
    m_GraphicData.Root->SetActive(false);
}

void ButtonJoystickInput::placeGraphics() {
    m_GraphicData.MousePosition->SetAnchoredPosition(m_MousePosition);
    m_GraphicData.Circle->SetAnchoredPosition(m_CentrePosition);
}

} // namespace Cellblock
