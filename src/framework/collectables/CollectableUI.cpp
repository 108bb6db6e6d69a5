/*
 * Runs the life of a pooled icon, from the pool, through one animation, and back. `Spawn` takes an
 * icon out and resets it; then `Send` flies it to a counter and credits its value, or `Receive`
 * splashes it without crediting. Both paths end in `OnReceiveComplete`, which gives the object
 * back, so a caller should not hold on to an icon after its animation.
 */
#include "framework/collectables/CollectableUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/collectables/IconFlight.h"
#include "framework/services/PoolManager.h"
#include "framework/storage/StorageManager.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

CollectableUI* CollectableUI::Spawn(RectTransform& i_Parent, const RectTransform& i_Spawn) {
    SceneObject* object = PoolManager::Instance().Dequeue(ePoolType::CollectableUI);
    if (!object) return nullptr;

    object->SetParent(&i_Parent.Object());
    CollectableUI& icon = object->Require<CollectableUI>();
    icon.Initialize(i_Spawn);
    return &icon;
}

// Pooled icons come back as their last animation left them: a splash may have faded, scaled or
// turned them, and a flight resized them. Each of those is undone here, and the old tween is
// killed first so that it cannot go on changing the icon.
void CollectableUI::Initialize(const RectTransform& i_OriginalTransform) {
    m_AnimSequence.Kill();
    m_Image->Rectangle().SetSize(i_OriginalTransform.Size());
    m_Image->SetAlpha(1);
    Object().SetPosition(i_OriginalTransform.Object().Position());
    Object().SetLocalRotation(Quat());
    Object().SetLocalScale(Vec3(1));
}

void CollectableUI::Send(const RectTransform& i_TargetTransform, const SendAnimData& i_Style,
                         Action i_CompleteMoveCallback) {
    // Replaces any callback still waiting from an earlier flight, which then never runs.
    m_MoveCompleteCallback = std::move(i_CompleteMoveCallback);
    m_AnimSequence.Kill();
    RectTransform& icon = m_Image->Rectangle();
    m_AnimSequence = i_Style.AnimMode == SendAnimData::eAnimMode::Burst
                         ? StartFlight(icon, i_TargetTransform, i_Style.BurstAnimMode)
                         : StartFlight(icon, i_TargetTransform, i_Style.LinearAnimMode);
    m_AnimSequence.OnComplete(*this, &CollectableUI::OnSendComplete);
}

void CollectableUI::Receive(const ReceiveAnimData::BurstAnimData& i_AnimData) {
    m_AnimSequence.Kill();
    const float duration = i_AnimData.MoveDuration;
    const TweenSequence splash = Tweens::Sequence(*this);
    // The scatter is the base step; scale, fade and turn join it when the style asks for them,
    // with the same duration, so that all end together.
    splash.Append(ShiftIcon(m_Image->Rectangle(), i_AnimData.RandomOffset(), duration, i_AnimData.MoveEase));
    if (i_AnimData.IsScale)
        splash.Join(Tweens::Scale(Object(), Vec3(Vec2(i_AnimData.FinalScale), 0), duration).Ease(i_AnimData.ScaleEase));
    if (i_AnimData.IsFade)
        splash.Join(Tweens::Property(*m_Image, &Image::Alpha, &Image::SetAlpha, i_AnimData.FinalFadeValue, duration)
                        .Ease(i_AnimData.FadeEase));
    if (i_AnimData.IsRotate) {
        // Turns either way at random: a maximum of 30 gives something between -30 and 30 degrees.
        const float turn = Random::Range(-i_AnimData.RotateOffsetMax, i_AnimData.RotateOffsetMax);
        splash.Join(Tweens::RotateLocalBy(Object(), {0, 0, turn}, duration).Ease(i_AnimData.RotateEase));
    }
    m_AnimSequence = splash.OnComplete(*this, &CollectableUI::OnReceiveComplete);
}

// The order matters. The amount is credited before the callback, so whoever waits for the flight
// finds it in storage. The callback is moved out of the member before it runs, so if it takes this
// same icon from the pool and sends it again, the new callback is not wiped.
void CollectableUI::OnSendComplete() {
    StorageManager::Instance().AddCollectable(m_CollectableType, Value);
    OnReceiveComplete();
    InvokeSafe(std::exchange(m_MoveCompleteCallback, {}));
}

void CollectableUI::OnReceiveComplete() {
    PoolManager::Instance().Queue(ePoolType::CollectableUI, Object());
}

} // namespace Cellblock
