/*
 * Takes a button through its life: the authored look is captured once, Setup binds the callbacks,
 * presses give scale and haptic feedback, and ResetState unbinds it all. SetAssetsState paints the
 * normal and disabled looks from the captured colours, never from what is on screen. The capture
 * must therefore come before the first tint, which is why SetIsSetup and SetAssetsState run
 * firstTimeSetup themselves and do not rely on OnCreate.
 */
#include "framework/widgets/ExtendedButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"
#include "framework/services/HapticManager.h"
#include "framework/widgets/ExtendedButtonModuleBehaviour.h"

namespace Cellblock {

namespace {

template <class EventType, class Callback>
void replaceListeners(EventType& io_Event, Callback i_Callback) {
    io_Event.Clear();
    if (i_Callback) io_Event.Subscribe(std::move(i_Callback));
}

} // namespace

void ExtendedButton::OnCreate() {
    Button::OnCreate();
    firstTimeSetup();
}

void ExtendedButton::OnEnable() {
    Button::OnEnable();
    Object().SetLocalScale(m_OriginalScale);
}

void ExtendedButton::OnDisable() {
    Button::OnDisable();
    // A button that was never set up keeps its listeners here; one that was loses them and must go
    // through Setup again.
    if (m_IsSetup && ResetOnDisable) ResetState();
}

void ExtendedButton::firstTimeSetup() {
    // The flag is raised before the work, and a second capture could take tinted colours for
    // authored ones.
    if (std::exchange(m_OneTimeSetup, true)) return;

    m_OriginalScale = Object().LocalScale();
    if (!m_OriginalImage) m_OriginalImage = Object().Get<Image>();
    for (auto* module : Object().GetAllInChildren<ExtendedButtonModuleBehaviour>(eSearch::IncludeInactive)) {
        m_Modules.emplace_back(module);
        UpdateModuleData(*module);
    }
    // Graphics with a module are left out because the module paints them; SetAssetsState paints
    // these lists after the modules and would overwrite the module's colours.
    const auto isTinted = [this](const Graphic& i_Graphic) {
        return &i_Graphic != m_OriginalImage.Get() && !i_Graphic.Object().Get<ExtendedButtonModuleBehaviour>();
    };
    // Inactive children count too, since the lists are built once and a graphic shown later would
    // otherwise never be tinted. Each reference and its colours are pushed together, because they
    // are matched by index.
    for (Image* image : Object().GetAllInChildren<Image>(eSearch::IncludeInactive)) {
        if (!isTinted(*image)) continue;
        m_Images.emplace_back(image);
        m_ImagesOriginalColors.push_back(image->Color());
    }
    for (Label* text : Object().GetAllInChildren<Label>(eSearch::IncludeInactive)) {
        if (!isTinted(*text)) continue;
        m_Texts.emplace_back(text);
        m_TextsOriginalColors.push_back(text->Color());
        m_TextsOriginalOutlineColors.push_back(text->OutlineColor());
    }
}

void ExtendedButton::UpdateModuleData(ExtendedButtonModuleBehaviour& i_Module) const {
    i_Module.SetData(DesaturateWhenDisabled, m_Colors);
}

void ExtendedButton::Setup(Action i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                           PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent,
                           PointerCallback i_OnEndDragEvent, InteractivityChangedCallback i_OnInteractivityChanged) {
    if (m_IsSetup) return;
    SetIsSetup(true);
    // Bound before the button is made interactable, so the new callback hears of that change if
    // the button was off.
    SetEvents(std::move(i_OnClick), std::move(i_OnDownEvent), std::move(i_OnUpEvent), std::move(i_OnBeginDragEvent),
              std::move(i_OnDragEvent), std::move(i_OnEndDragEvent), std::move(i_OnInteractivityChanged));
    SetInteractable(true);
}

void ExtendedButton::SetIsSetup(bool i_IsSetup) {
    m_IsSetup = i_IsSetup;
    if (i_IsSetup) firstTimeSetup();
}

void ExtendedButton::SetEvents(Action i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                               PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent,
                               PointerCallback i_OnEndDragEvent,
                               InteractivityChangedCallback i_OnInteractivityChanged) {
    // Clicks are only added, so ResetState has to clear OnClick itself.
    if (i_OnClick) OnClick.Subscribe(std::move(i_OnClick));
    replaceListeners(OnDownEvent, std::move(i_OnDownEvent));
    replaceListeners(OnUpEvent, std::move(i_OnUpEvent));
    replaceListeners(OnBeginDragEvent, std::move(i_OnBeginDragEvent));
    replaceListeners(OnDragEvent, std::move(i_OnDragEvent));
    replaceListeners(OnEndDragEvent, std::move(i_OnEndDragEvent));
    replaceListeners(OnInteractivityChanged, std::move(i_OnInteractivityChanged));
}

void ExtendedButton::ResetState() {
    m_IsSetup = false;
    OnClick.Clear();
    // The empty callbacks clear the six other events, and doing so first means that no earlier
    // listener hears of the change below.
    SetEvents({});
    SetInteractable(false, eButtonInteractivityChangeReason::Reset);
}

void ExtendedButton::SetInteractable(bool i_Value) {
    SetInteractable(i_Value, eButtonInteractivityChangeReason::Manual);
}

void ExtendedButton::SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) {
    // Read before the base call, so that the event is raised only for a real change; the look is
    // painted again even if the value is the same.
    const bool before = Interactable();
    Button::SetInteractable(i_Value);
    if (i_Reason != eButtonInteractivityChangeReason::Reset)
        SetAssetsState(i_Value ? eButtonState::Normal : eButtonState::Disabled);
    if (i_Value != before) OnInteractivityChanged.Raise(i_Value, i_Reason);
}

void ExtendedButton::SetAssetsState(eButtonState i_State) {
    firstTimeSetup();
    const bool isDisabled = i_State == eButtonState::Disabled;
    for (const auto& module : m_Modules)
        if (module) module->SetState(i_State);
    if (DesaturateWhenDisabled && m_OriginalImage) m_OriginalImage->SetDesaturation(isDisabled ? 1 : 0);
    // The tint multiplies the captured colour, so repeated disabling does not darken further: a
    // channel of 0.8 under a tint of 0.5 shows 0.4 each time, and white brings 0.8 back.
    const Color tint = isDisabled ? m_Colors.DisabledColor : Color::White();
    for (std::size_t i = 0; i < m_Images.size(); ++i)
        if (m_Images[i]) m_Images[i]->SetColor(m_ImagesOriginalColors[i] * tint);
    for (std::size_t i = 0; i < m_Texts.size(); ++i) {
        if (!m_Texts[i]) continue;
        m_Texts[i]->SetColor(m_TextsOriginalColors[i] * tint);
        m_Texts[i]->SetOutlineColor(m_TextsOriginalOutlineColors[i] * tint);
    }
}

void ExtendedButton::SetGraphicsVisibility(bool i_Value) {
    // Only the alpha changes; the object stays active, so OnDisable does not run and reset the
    // button.
    canvasGroup().SetAlpha(i_Value ? 1 : 0);
}

CanvasGroup& ExtendedButton::canvasGroup() {
    if (!m_CanvasGroup) m_CanvasGroup = Object().GetOrAdd<CanvasGroup>();
    return *m_CanvasGroup;
}

void ExtendedButton::OnPointerDown(const PointerEventData& i_Event) {
    Button::OnPointerDown(i_Event);
    if (Interactable()) {
        playScaleFeedback(true);
        if (CanDoHaptics && GameConfig::Instance().Menus.ExtendedButtonCanDoHaptics) HapticManager::Play(HapticType);
    }
    OnDownEvent.Raise(i_Event);
    onDown.Raise();
}

void ExtendedButton::OnPointerUp(const PointerEventData& i_Event) {
    Button::OnPointerUp(i_Event);
    if (Interactable()) playScaleFeedback(false);
    OnUpEvent.Raise(i_Event);
    onUp.Raise();
}

void ExtendedButton::OnBeginDrag(const PointerEventData& i_Event) {
    OnBeginDragEvent.Raise(i_Event);
}

void ExtendedButton::OnDrag(const PointerEventData& i_Event) {
    Button::OnDrag(i_Event);
    OnDragEvent.Raise(i_Event);
}

void ExtendedButton::OnEndDrag(const PointerEventData& i_Event) {
    OnEndDragEvent.Raise(i_Event);
}

void ExtendedButton::playScaleFeedback(bool i_IsDown) {
    const MenuVariablesEditor& menus = GameConfig::Instance().Menus;
    if (!CanDoScaleAnim || !menus.ExtendedButtonCanDoScaleAnim) return;

    SceneObject& scaled = m_ScalerTransform ? *m_ScalerTransform : Object();
    // A release may come while the press is still animating, and two tweens would fight over the
    // scale.
    Tweens::KillTarget(scaled);

    const bool isPunch = menus.ExtendedButtonScaleAnimType == eButtonScaleAnim::Punch;
    // A punch takes an offset and a plain tween a target: with a configured scale of -0.1 the
    // punch gets -0.1 and the tween 0.9. CustomScale is passed as it is in both cases.
    const Vec3 pressed = ScaleSizeType == eButtonScaleSizeType::CustomScale
                             ? CustomScale
                             : Vec3(menus.ExtendedButtonPunchScale + (isPunch ? 0 : 1));
    const float duration = menus.ExtendedButtonPunchScaleDuration;
    if (!isPunch)
        Tweens::Scale(scaled, i_IsDown ? pressed : Vec3(1), duration)
            .Ease(i_IsDown ? menus.ExtendedButtonPunchScaleEaseIn : menus.ExtendedButtonPunchScaleEaseOut)
            .RealTime();
    else if (i_IsDown)
        Tweens::PunchScale(scaled, pressed, duration, menus.ExtendedButtonPunchScaleVibrato,
                           menus.ExtendedButtonPunchScaleElasticity)
            .RealTime();
    else
        scaled.SetLocalScale(Vec3(1));
}

} // namespace Cellblock
