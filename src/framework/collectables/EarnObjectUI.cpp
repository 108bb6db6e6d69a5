/*
 * Places an icon over one rectangle and flies it to another in a burst or a straight flight. The
 * shorter `Animate` overloads fill in the default style and end in the full one, which starts the
 * tween and stores the callback. Landing reaches `OnAnimComplete`, which subclasses extend and
 * which runs that callback.
 */
#include "framework/collectables/EarnObjectUI.h"

#include "engine/ui/RectTransform.h"
#include "framework/collectables/IconFlight.h"
#include "framework/config/GameConfig.h"
#include "framework/config/HUDVariablesEditor.h"
#include "framework/util/ExtensionMethods.h"

namespace Cellblock {

namespace {

// Returns the shared config's own record, so a caller that wants to vary it must work on a copy.
const EarnObjectUIAnimData& defaultStyle() {
    return GameConfig::Instance().HUD.EarnObject.EarnObjectUIAnimData.at(eCoinSenderType::Default);
}

} // namespace

void EarnObjectUI::Animate(const RectTransform& i_OriginalTransform, const RectTransform& i_TargetTransform,
                           const EarnObjectUIAnimData& i_Style, Action i_CompleteMoveCallback) {
    // One callback is held at a time: animating again in mid-flight discards the earlier one
    // unrun.
    m_MoveCompleteCallback = std::move(i_CompleteMoveCallback);
    RectTransform& icon = RectTransform::Of(Object());
    icon.SetSizeDelta(i_OriginalTransform.SizeDelta());
    // The icon must be in place before the flight is built, since its first step is an offset from
    // where the icon stands.
    Object().SetPosition(i_OriginalTransform.Object().Position());
    Object().SetLocalScale(i_OriginalTransform.Object().LocalScale());

    m_AnimSequence.Kill();
    m_AnimSequence = i_Style.SpawnMode == eEarnObjectSpawnMode::Burst
                         ? StartFlight(icon, i_TargetTransform, i_Style.BurstMode)
                         : StartFlight(icon, i_TargetTransform, i_Style.LinearMode);
    // `OnAnimComplete` is virtual, and a call through a member pointer still dispatches to the
    // override, so an `EarnCoinUI` credits its cost here.
    m_AnimSequence.OnComplete(*this, &EarnObjectUI::OnAnimComplete);
}

void EarnObjectUI::Animate(const RectTransform& i_OriginalTransform, const RectTransform& i_TargetTransform,
                           eEarnObjectSpawnMode i_Mode, Action i_CompleteMoveCallback) {
    // Copied so that setting the mode changes this one flight and not the config that all other
    // flights read.
    EarnObjectUIAnimData style = defaultStyle();
    style.SpawnMode = i_Mode;
    Animate(i_OriginalTransform, i_TargetTransform, style, std::move(i_CompleteMoveCallback));
}

void EarnObjectUI::Animate(const RectTransform& i_OriginalTransform, const RectTransform& i_TargetTransform,
                           Action i_CompleteMoveCallback) {
    Animate(i_OriginalTransform, i_TargetTransform, defaultStyle(), std::move(i_CompleteMoveCallback));
}

void EarnObjectUI::OnAnimComplete() {
    // Empties the member before the call, so the callback may start a new `Animate` on this object
    // without losing the callback it sets.
    InvokeSafe(std::exchange(m_MoveCompleteCallback, {}));
}

} // namespace Cellblock
