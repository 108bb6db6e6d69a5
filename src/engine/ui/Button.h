#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class Graphic;

/// The tints of a button's target graphic.
struct ColorBlock {
    Color NormalColor{1, 1, 1, 1};
    Color PressedColor{0.86f, 0.86f, 0.86f, 1};
    Color DisabledColor{0.7f, 0.7f, 0.7f, 1};
};

/// Clicks when it is pressed and released. One that is not interactable still takes the press, but does not click; nor
/// does a press that wandered further than a tap does, which was a stroke or a swipe that happened to begin on it, nor
/// one that came too soon after it appeared to be meant for it.
class Button : public Component, public PointerHandler {
public:
    Event<> OnClick;

    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic; ///< tinted by m_Colors; may be none
    /// Real seconds from its appearing to the first press that may click it. A press that comes sooner starts the wait
    /// again, so that a finger still tapping at what was there before is kept out until it pauses.
    float m_TimeToNotice = 0;

    /// The button's own flag. Setting it only sets the flag and the tint.
    bool Interactable() const { return m_Interactable; }
    virtual void SetInteractable(bool i_Interactable);
    /// The own flag, and that of every group above.
    bool IsInteractable() const;
    /// Whether a press that began on it is still down.
    bool IsPressed() const { return m_IsPressed; }
    /// Whether the latest press came late enough after its appearing to click it.
    bool IsPressNoticed() const { return m_IsPressNoticed; }

    /// The pointer's events, as the dispatcher delivers them: they press, release and click it.
    void OnPointerDown(const PointerEventData& i_Event) override;
    void OnPointerUp(const PointerEventData& i_Event) override;
    void OnPointerClick(const PointerEventData& i_Event) override;
    void OnDrag(const PointerEventData& i_Event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void refreshTint();

    bool m_Interactable = true;
    bool m_IsPressed = false;
    bool m_IsPressNoticed = true;
    float m_QuietSince = 0; ///< real seconds: when it appeared, or its latest press that came too soon
    float m_Wander = 0; ///< screen points, the furthest that the press went from where it began
};

} // namespace Engine
