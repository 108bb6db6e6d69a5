/*
 * Keeps a weight and a target for each thing to be steered, and hands both to the animator during
 * its IK pass. The enable and disable calls merely choose targets and start weight tweens; the
 * pass callback reads whatever the weights are by then. Goals live in a list searched by layer,
 * goal and kind of transform, while the gaze has a single slot of its own.
 */
#include "minigame/characters/AnimatorIK.h"

#include "engine/tween/Tweens.h"

namespace Cellblock {

void AnimatorIK::EnableLookIK(int i_LayerIndex, Ref<SceneObject> i_Position, float i_Time) {
    m_IKLookData.LayerIndex = i_LayerIndex;
    // The target changes at once and only the weight is blended, so a gaze already at full weight
    // moves straight to the new object.
    m_IKLookData.Transform = i_Position;
    m_IKLookData.Enable(*this, i_Time, eEase::OutSine);
}

void AnimatorIK::DisableLookIK(float i_Time) {
    m_IKLookData.Disable(*this, i_Time, eEase::OutSine);
}

void AnimatorIK::EnableIK(int i_LayerIndex, eIKGoal i_Goal, Ref<SceneObject> i_Transform, float i_Time, eEase i_Ease) {
    EnableIK(i_LayerIndex, i_Goal, i_Transform, eTypeTransform::Position, i_Time, i_Ease);
    EnableIK(i_LayerIndex, i_Goal, i_Transform, eTypeTransform::Rotation, i_Time, i_Ease);
}

// Reuses the matching entry or adds one, whose weight starts at 0. With no entry and no object
// there is nothing to aim at, so the call does nothing.
void AnimatorIK::EnableIK(int i_LayerIndex, eIKGoal i_Goal, Ref<SceneObject> i_Transform, eTypeTransform i_Type,
                          float i_Time, eEase i_Ease) {
    IkData* entry = find(i_LayerIndex, i_Goal, i_Type);
    if (!entry) {
        if (!i_Transform) return;
        // Adding at the end of a deque leaves references to its other elements valid, which the
        // running tweens rely on.
        entry = &m_IKDatas.emplace_back(i_LayerIndex, i_Goal, eIKHint::LeftElbow, i_Transform, eTypeIK::Basic, i_Type);
    }
    if (i_Transform) entry->Transform = i_Transform;
    entry->Enable(*this, i_Time, i_Ease);
}

void AnimatorIK::DisableIK(int i_LayerIndex, eIKGoal i_Goal, float i_Time, eEase i_Ease) {
    DisableIK(i_LayerIndex, i_Goal, eTypeTransform::Position, i_Time, i_Ease);
    DisableIK(i_LayerIndex, i_Goal, eTypeTransform::Rotation, i_Time, i_Ease);
}

void AnimatorIK::DisableIK(int i_LayerIndex, eIKGoal i_Goal, eTypeTransform i_Type, float i_Time, eEase i_Ease) {
    // The entry keeps its target, so the limb eases away from that object while the weight falls,
    // and a later enable may pass null.
    if (IkData* entry = find(i_LayerIndex, i_Goal, i_Type)) entry->Disable(*this, i_Time, i_Ease);
}

void AnimatorIK::OnEnable() {
    if (!m_Animator) m_Animator = Object().Get<Animator>();
    if (m_Animator) Listen(m_Animator->OnIK, &AnimatorIK::ikPassCallback);
}

AnimatorIK::IkData::IkData(int i_LayerIndex, eIKGoal i_Goal, eIKHint i_Hint, Ref<SceneObject> i_Transform,
                           eTypeIK i_TypeIK, eTypeTransform i_TypeTransform)
    : IKLookData{.LayerIndex = i_LayerIndex, .Transform = i_Transform}, AvatarIKGoal(i_Goal), AvatarIKHint(i_Hint),
      TypeIK(i_TypeIK), TypeTransform(i_TypeTransform) {}

bool AnimatorIK::IkData::IsEquals(int i_LayerIndex, eIKGoal i_Goal, eIKHint i_Hint, eTypeIK i_TypeIK,
                                  eTypeTransform i_TypeTransform) const {
    if (LayerIndex != i_LayerIndex || TypeIK != i_TypeIK) return false;
    // A hint has no goal or kind of transform to compare, and a goal ignores the hint argument.
    return TypeIK == eTypeIK::Hint ? AvatarIKHint == i_Hint
                                   : AvatarIKGoal == i_Goal && TypeTransform == i_TypeTransform;
}

// The target must not be null here; the pass callback checks that beforehand.
void AnimatorIK::IkData::Apply(Animator& i_Animator) const {
    if (TypeIK == eTypeIK::Hint) {
        i_Animator.SetIKHintPosition(AvatarIKHint, Transform->Position());
        i_Animator.SetIKHintPositionWeight(AvatarIKHint, Value);
    } else if (TypeTransform == eTypeTransform::Position) {
        i_Animator.SetIKPosition(AvatarIKGoal, Transform->Position());
        i_Animator.SetIKPositionWeight(AvatarIKGoal, Value);
    } else {
        i_Animator.SetIKRotation(AvatarIKGoal, Transform->Rotation());
        i_Animator.SetIKRotationWeight(AvatarIKGoal, Value);
    }
}

AnimatorIK::IkData* AnimatorIK::find(int i_LayerIndex, eIKGoal i_Goal, eTypeTransform i_Type) {
    for (IkData& entry : m_IKDatas)
        if (entry.IsEquals(i_LayerIndex, i_Goal, {}, eTypeIK::Basic, i_Type)) return &entry;
    return nullptr;
}

// Starts from the present weight: disabling at 0.6 goes from 0.6 to 0 over the whole time given,
// without a jump to 1 first.
void AnimatorIK::IKLookData::blendTo(Component& i_Owner, float i_Weight, float i_Time, eEase i_Ease) {
    // Otherwise the old tween would go on writing the same weight.
    m_SetValueTween.Kill();
    m_SetValueTween = Tweens::Field(i_Owner, Value, i_Weight, i_Time).Ease(i_Ease);
}

// Runs once for a layer's pass and applies just the entries of that layer. Weights of 0 are
// written too, which is what releases a limb after its blend out.
void AnimatorIK::ikPassCallback(int i_LayerIndex) {
    for (const IkData& entry : m_IKDatas)
        if (entry.LayerIndex == i_LayerIndex && entry.Transform) entry.Apply(*m_Animator);
    if (m_IKLookData.LayerIndex != i_LayerIndex || !m_IKLookData.Transform) return;
    m_Animator->SetLookAtPosition(m_IKLookData.Transform->Position());
    m_Animator->SetLookAtWeight(m_IKLookData.Value);
}

} // namespace Cellblock
