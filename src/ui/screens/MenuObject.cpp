/*
 * Runs one tween at a time between a widget's captured resting look and the hidden look described
 * by its animation data. Shows and hides both pass through `startAnimation`, which captures the
 * defaults once, kills the running tween and has `makeTween` build the next. A show first restores
 * the defaults, so it ends at the resting look whatever an earlier hide left behind.
 */
#include "ui/screens/MenuObject.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/TweenIds.h"

namespace Cellblock {

namespace {

// A show starts from zero, but a hide starts from the present alpha, so it carries on smoothly
// from a show that it cuts short.
template <class T>
Tween fade(T& i_Target, bool i_IsShow, float i_ShownAlpha, float i_Seconds) {
    if (i_IsShow) i_Target.SetAlpha(0);
    return Tweens::Fade(i_Target, i_IsShow ? i_ShownAlpha : 0, i_Seconds);
}

} // namespace

void MenuObject::OnEnable() {
    // Needed even when no show animation plays, since the widget may have been disabled by a hide
    // that switched its blocking off.
    takePresses();
    if (m_ShowAnimationOnEnable) StartShowAnimation();
}

void MenuObject::takePresses() {
    // Whatever hide it was last in, it is back to take them as it did.
    if (CanvasGroup* group = Object().Get<CanvasGroup>(); group && m_DefaultData)
        group->SetBlocksRaycasts(m_DefaultData->BlocksRaycasts);
}

void MenuObject::StartShowAnimation(Action i_OnComplete) {
    startAnimation(true, std::move(i_OnComplete));
}

void MenuObject::StartHideAnimation(Action i_OnComplete) {
    startAnimation(false, std::move(i_OnComplete));
}

void MenuObject::StartHideAnimationAndDisable() {
    // Must come before the blocking is switched off, or `false` would be captured as the widget's
    // own setting and `takePresses` would keep restoring it.
    if (!m_DefaultData) captureDefaults();
    // On its way out it is as good as gone: presses go through it to whatever lies behind.
    CanvasGroup* group = Object().Get<CanvasGroup>();
    (group ? *group : Object().Add<CanvasGroup>()).SetBlocksRaycasts(false);
    StartHideAnimation([this] { Object().SetActive(false); });
}

void MenuObject::startAnimation(bool i_IsShow, Action i_OnComplete) {
    if (!m_DefaultData) captureDefaults();
    // Otherwise the old tween could go on driving the same value as the new one.
    m_Tween.Kill();
    if (i_IsShow) restoreDefaults();
    // A show can also interrupt a hide without the object being disabled in between; `OnEnable`
    // does not run then.
    if (i_IsShow) takePresses();

    const AnimationData& data = i_IsShow ? m_ShowAnimation : m_HideAnimation;
    m_Tween = makeTween(i_IsShow, data).Ease(data.Ease).Delay(data.Delay).RealTime().Owner(*this);
    // A widget that outlasts a reset would otherwise be left half shown, perhaps unseen and blocking every touch.
    if (i_IsShow) m_Tween.Id(TweenIds::NoKillOnReset);
    if (i_OnComplete) m_Tween.OnComplete(std::move(i_OnComplete));
}

void MenuObject::captureDefaults() {
    DefaultData& data = m_DefaultData.emplace();
    data.Group = Object().Get<CanvasGroup>();
    data.Picture = Object().Get<Image>();
    data.Text = Object().Get<Label>();
    data.Rectangle = RectTransform::Of(Object());
    data.Position = data.Rectangle->AnchoredPosition();
    data.Scale = Object().LocalScale();
    if (data.Group) data.BlocksRaycasts = data.Group->BlocksRaycasts();
    // A group's alpha covers the whole widget, so it is preferred; next comes the label's, then
    // the image's. With none of them it stays 1.
    if (data.Group)
        data.Alpha = data.Group->Alpha();
    else if (const Graphic* graphic = data.Text ? data.Text : data.Picture)
        data.Alpha = graphic->Alpha();
}

void MenuObject::restoreDefaults() {
    const DefaultData& data = *m_DefaultData;
    if (data.Picture && !data.Group) data.Picture->SetAlpha(data.Alpha);
    if (data.Text) data.Text->SetAlpha(data.Alpha);
    if (data.Group) data.Group->SetAlpha(data.Alpha);
    Object().SetLocalScale(data.Scale);
    data.Rectangle->SetAnchoredPosition(data.Position);
}

// For a show, the starting value is applied here at once and not when the delay ends, so the
// widget does not wait in its final look. An empty tween comes back for the two switching types,
// and for a fade that has neither group nor graphic.
Tween MenuObject::makeTween(bool i_IsShow, const AnimationData& i_Data) {
    using enum AnimationData::eType;
    const DefaultData& shown = *m_DefaultData;
    switch (i_Data.Type) {
    case Fade:
        if (shown.Group) return fade(*shown.Group, i_IsShow, shown.Alpha, i_Data.Time);
        if (Graphic* graphic = shown.Picture ? shown.Picture : shown.Text)
            return fade(*graphic, i_IsShow, shown.Alpha, i_Data.Time);
        break;
    case MoveAnchor:
        // With a `Position` of (0, -200) and a resting place of (0, 0), a show jumps to -200 and
        // rises to 0, while a hide moves from wherever the widget is to -200.
        if (i_IsShow) shown.Rectangle->SetAnchoredPosition(i_Data.Position);
        return Tweens::MoveAnchored(*shown.Rectangle, i_IsShow ? shown.Position : i_Data.Position, i_Data.Time);
    case Scale:
        if (i_IsShow) Object().SetLocalScale(Vec3(0));
        return Tweens::Scale(Object(), i_IsShow ? shown.Scale : Vec3(0), i_Data.Time);
    case EnableGO:
    case DisableGO:
        // The switch takes place during this call; the animation's delay and time do not hold it
        // back.
        if (i_Data.Target) i_Data.Target->SetActive(i_Data.Type == EnableGO);
        break;
    }
    return {};
}

} // namespace Cellblock
