/*
 * Moves dishes and bottles between the counter and a tray in tween sequences, each leg lasting its
 * distance over one shared speed. An item records its place, rotation and parent on creation, and
 * its trip home ends there. A dish kills its running moves before it starts another, so it can be
 * redirected midway. A bottle instead refuses a new pour until it is home, and the end of a pour
 * starts its trip back.
 */
#include "minigames/chores/poisonfood/PoisonTheFoodItems.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "minigames/chores/poisonfood/PoisonTheFoodTray.h"

namespace Cellblock {

void PoisonTheFoodItemBase::initRefs() {
    // Cleared first, so a second call doesn't list the colliders twice.
    m_Colliders.clear();
    for (Collider* collider : Object().GetAllInChildren<Collider>(eSearch::IncludeInactive))
        m_Colliders.emplace_back(*collider);
}

bool PoisonTheFoodItemBase::HaveCollider(const Collider& i_Collider) const {
    return std::ranges::any_of(m_Colliders, [&](const Ref<Collider>& i_Own) { return i_Own.Get() == &i_Collider; });
}

void PoisonTheFoodItemBase::OnCreate() {
    m_DefaultPosition = Object().Position();
    m_DefaultRotation = Object().Rotation();
    m_DefaultParent = Object().Parent();
}

Tween PoisonTheFoodItemBase::moveTo(Vec3 i_To) const {
    const float seconds = Distance(Object().Position(), i_To) / k_MoveVelocity;
    return Tweens::Move(Object(), i_To, seconds).Ease(eEase::OutSine);
}

void PoisonTheFoodItemBase::MoveToDefaultPosition() {
    m_MoveToDefaultTweens.Kill();
    m_MoveToDefaultRotation.Kill();
    m_IsMoveToDefaultPosition = true;
    SceneObject& item = Object();
    item.SetParent(m_DefaultParent.Get());
    // The height is taken from the item, not from its home, and the first leg runs there
    // diagonally. With home 1.2 metres away on the level, the leg is 1.25 metres long with its
    // rise of 0.35, and takes 0.625 seconds.
    const Vec3 over{m_DefaultPosition.x, item.Position().y + k_Lift, m_DefaultPosition.z};
    const float rise = Distance(item.Position(), over) / k_MoveVelocity;
    const float fall = Distance(over, m_DefaultPosition) / k_MoveVelocity;
    // The turn is joined to the last leg, so a bottle keeps its pouring tilt until it comes down.
    m_MoveToDefaultTweens = Tweens::Sequence(item)
                                .Append(Tweens::Move(item, over, rise).Ease(eEase::OutSine))
                                .Append(Tweens::Move(item, m_DefaultPosition, fall).Ease(eEase::OutSine))
                                .Join(Tweens::Rotate(item, m_DefaultRotation, fall).Ease(eEase::OutSine))
                                .OnComplete(*this, [this] { m_IsMoveToDefaultPosition = false; });
}

void PoisonTheFoodFood::killMoves() {
    m_MoveToTrayTweens.Kill();
    m_MoveToDefaultTweens.Kill();
    m_MoveToDefaultRotation.Kill();
    // Lowered here because the sequence that would have lowered it on completion has just been
    // killed.
    m_IsMoveToDefaultPosition = false;
}

void PoisonTheFoodFood::MoveToTray(SceneObject& i_Parent) {
    killMoves();
    SceneObject& food = Object();
    food.SetParent(&i_Parent);
    const Vec3 up{food.Position().x, i_Parent.Position().y + k_Lift, food.Position().z};
    // Timed from the end of the rise, where the dish will be by then. The leg itself aims at the
    // parent's local origin, so it still ends on the tray if the tray moves meanwhile.
    const float down = Distance(up, i_Parent.Position()) / k_MoveVelocity;
    m_MoveToTrayTweens =
        Tweens::Sequence(food).Append(moveTo(up)).Append(Tweens::MoveLocal(food, {}, down).Ease(eEase::OutSine));
}

void PoisonTheFoodFood::MoveToDefaultPosition() {
    m_MoveToTrayTweens.Kill();
    PoisonTheFoodItemBase::MoveToDefaultPosition();
}

void PoisonTheFoodSauce::StartAnimation(PoisonTheFoodTray& i_Tray) {
    if (m_IsMoveToDefaultPosition || m_Animation) return;
    // The tray counts as poisoned from the start of the pour, and only if it holds a food at that
    // moment.
    if (IsPoison && i_Tray.Food) i_Tray.IsHavePoison = true;
    m_Animation = true;
    SceneObject& bottle = Object();
    const SceneObject& pour = *i_Tray.SausePosition;
    const Vec3 up = bottle.Position() + Vec3(0, k_Lift, 0), over = pour.Position();
    const float across = Distance(up, over) / k_MoveVelocity;
    m_Tweens.Kill();
    m_Tweens = Tweens::Sequence(bottle)
                   .Append(moveTo(up))
                   .Append(Tweens::Move(bottle, over, across).Ease(eEase::OutSine))
                   .Join(Tweens::Rotate(bottle, pour.Rotation(), across).Ease(eEase::OutSine))
                   .AppendCallback([this] {
                       if (m_Animator) m_Animator->SetBool(k_Shake, true);
                       if (m_Particles) m_Particles->Play();
                   })
                   .AppendInterval(m_TimeAnimation)
                   .OnComplete(*this, &PoisonTheFoodSauce::pouredCallback);
}

void PoisonTheFoodSauce::pouredCallback() {
    if (m_Animator) m_Animator->SetBool(k_Shake, false);
    if (m_Particles) m_Particles->Stop();
    // The trip home raises its own flag in the next call, so there is no gap in which
    // `StartAnimation` would accept another pour.
    m_Animation = false;
    MoveToDefaultPosition();
}

} // namespace Cellblock
