#include "content/kit/Transitions.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Cellblock {

namespace {

using eType = MenuObject::AnimationData::eType;

MenuObject& addTransition(SceneObject& i_Widget, const MenuObject::AnimationData& i_Show, eEase i_HideEase) {
    auto& widget = i_Widget.Add<MenuObject>();
    widget.m_ShowAnimation = widget.m_HideAnimation = i_Show;
    widget.m_HideAnimation.Time = 0.2f;
    widget.m_HideAnimation.Delay = 0;
    widget.m_HideAnimation.Ease = i_HideEase;
    return widget;
}

} // namespace

MenuObject& AddPopIn(SceneObject& i_Widget, float i_Delay) {
    return addTransition(i_Widget, {eType::Scale, 0.35f, i_Delay, eEase::OutBack, {}, {}}, eEase::InBack);
}

MenuObject& AddFadeIn(SceneObject& i_Widget, float i_Delay) {
    i_Widget.GetOrAdd<CanvasGroup>();
    return addTransition(i_Widget, {eType::Fade, 0.25f, i_Delay, eEase::OutQuad, {}, {}}, eEase::Linear);
}

MenuObject& AddSlideIn(SceneObject& i_Widget, Vec2 i_FromOffset, float i_Delay) {
    const Vec2 away = RectTransform::Of(i_Widget).AnchoredPosition() + i_FromOffset;
    return addTransition(i_Widget, {eType::MoveAnchor, 0.4f, i_Delay, eEase::OutCubic, away, {}}, eEase::InCubic);
}

} // namespace Cellblock
