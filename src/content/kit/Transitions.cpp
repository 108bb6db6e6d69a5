/*
 * Gives widgets ready-made motion. Pop, fade and slide describe how the widget appears and let
 * addTransition derive how it leaves; spin, pulse and wobble build a looping clip and pass it to
 * AddClip, which plays it from a graph with a single state.
 */
#include "content/kit/Transitions.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Cellblock {

namespace {

using eType = MenuObject::AnimationData::eType;

// Hiding starts as a copy of showing, with the same type and offset, then gets its own timing. It
// always takes 0.2 seconds and never waits, so delays that stagger a screen's entrance do not hold
// up its exit.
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
    // Read once, here: a widget at (0, 100) with an offset of (0, -300) starts from (0, -200),
    // even if it is moved later.
    const Vec2 away = RectTransform::Of(i_Widget).AnchoredPosition() + i_FromOffset;
    return addTransition(i_Widget, {eType::MoveAnchor, 0.4f, i_Delay, eEase::OutCubic, away, {}}, eEase::InCubic);
}

void AddSpin(SceneObject& i_Widget, float i_Seconds) {
    // A full turn ends where it began, and the linear ease keeps the speed even, so the loop shows
    // no hitch.
    AddClip(i_Widget, AnimationClip(i_Seconds, eClipWrap::Loop)
                          .Rotation("", {{0, Vec3(0)}, {i_Seconds, {0, 0, -360}, eEase::Linear}}));
}

void AddPulse(SceneObject& i_Widget, float i_Amount) {
    AddClip(
        i_Widget,
        AnimationClip(1.2f, eClipWrap::Loop).Scale("", {{0, Vec3(1)}, {0.6f, Vec3(1 + i_Amount)}, {1.2f, Vec3(1)}}));
}

void AddWobble(SceneObject& i_Widget, float i_Degrees) {
    const Vec3 tilt(0, 0, i_Degrees);
    // The first and last keys are equal, so the loop closes without a jump.
    AddClip(i_Widget, AnimationClip(2, eClipWrap::Loop).Rotation("", {{0, -tilt}, {1, tilt}, {2, -tilt}}));
}

void AddClip(SceneObject& i_Widget, ClipPtr i_Clip) {
    AnimatorGraph graph;
    graph.Base().State("Playing", std::move(i_Clip));
    i_Widget.Add<Animator>().SetGraph(std::move(graph));
}

} // namespace Cellblock
