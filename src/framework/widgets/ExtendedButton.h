#pragma once

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "framework/Game.h"
#include "framework/widgets/ButtonTypes.h"

#include <functional>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

class ExtendedButtonModuleBehaviour;

/// The button of all screens: it adds press feedback, pointer events and a disabled look. The pointer events are raised
/// whether or not it is interactable. The graphics and modules below it are gathered when it is first prepared.
class ExtendedButton : public Button {
public:
    using PointerCallback = std::function<void(const PointerEventData&)>;
    using InteractivityChangedCallback = std::function<void(bool, eButtonInteractivityChangeReason)>;

    Event<> onDown; ///< kept by `Setup` and `ResetState`, like `onUp`; they clear the six events below
    Event<> onUp;
    Event<const PointerEventData&> OnDownEvent;
    Event<const PointerEventData&> OnUpEvent;
    Event<const PointerEventData&> OnBeginDragEvent;
    Event<const PointerEventData&> OnDragEvent;
    Event<const PointerEventData&> OnEndDragEvent;
    Event<bool, eButtonInteractivityChangeReason> OnInteractivityChanged;

    bool CanDoScaleAnim = true;
    eButtonScaleSizeType ScaleSizeType = eButtonScaleSizeType::Default;
    Vec3 CustomScale{1};
    bool CanDoHaptics = true;
    eHaptic HapticType = eHaptic::Selection;
    bool ResetOnDisable = true;
    bool DesaturateWhenDisabled = false; ///< `m_OriginalImage` turns grey
    Ref<SceneObject> m_ScalerTransform; ///< what a press scales; the button itself when none
    Ref<CanvasGroup> m_CanvasGroup; ///< the object's own when none, added if need be
    Ref<Image> m_OriginalImage; ///< never tinted by the disabled look; the object's own when none

    /// Binds the callbacks, any of which may be empty, and makes the button interactable. Does nothing if it is set up.
    void Setup(Action i_OnClick, PointerCallback i_OnDownEvent = {}, PointerCallback i_OnUpEvent = {},
               PointerCallback i_OnBeginDragEvent = {}, PointerCallback i_OnDragEvent = {},
               PointerCallback i_OnEndDragEvent = {}, InteractivityChangedCallback i_OnInteractivityChanged = {});
    bool IsSetup() const { return m_IsSetup; }
    /// Unbinds everything and leaves the button not interactable, looking as it did.
    virtual void ResetState();

    void SetInteractable(bool i_Value) override;
    /// Also sets the look, unless the reason is `Reset`.
    virtual void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason);
    virtual void SetGraphicsVisibility(bool i_Value);
    void UpdateModuleData(ExtendedButtonModuleBehaviour& i_Module) const;

    void OnPointerDown(const PointerEventData& i_Event) override;
    void OnPointerUp(const PointerEventData& i_Event) override;
    void OnBeginDrag(const PointerEventData& i_Event) override;
    void OnDrag(const PointerEventData& i_Event) override;
    void OnEndDrag(const PointerEventData& i_Event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Captures the authored scale and colours; only the first call does anything.
    virtual void firstTimeSetup();
    virtual void SetAssetsState(eButtonState i_State);
    /// Setting it also runs `firstTimeSetup`.
    void SetIsSetup(bool i_IsSetup);
    /// Adds the click callback and replaces the others.
    void SetEvents(Action i_OnClick, PointerCallback i_OnDownEvent = {}, PointerCallback i_OnUpEvent = {},
                   PointerCallback i_OnBeginDragEvent = {}, PointerCallback i_OnDragEvent = {},
                   PointerCallback i_OnEndDragEvent = {}, InteractivityChangedCallback i_OnInteractivityChanged = {});
    CanvasGroup& canvasGroup();

private:
    void playScaleFeedback(bool i_IsDown);

    bool m_OneTimeSetup = false;
    bool m_IsSetup = false;
    Vec3 m_OriginalScale{1};
    std::vector<Ref<ExtendedButtonModuleBehaviour>> m_Modules;
    // The graphics that the disabled look tints, each beside its authored colours. The labels are of one kind here,
    // and all of them draw an outline, which is tinted too.
    std::vector<Ref<Image>> m_Images;
    std::vector<Color> m_ImagesOriginalColors;
    std::vector<Ref<Label>> m_Texts;
    std::vector<Color> m_TextsOriginalColors;
    std::vector<Color> m_TextsOriginalOutlineColors;
};

} // namespace Cellblock
