/*
 * Turns an entry into the trigger into one tween sequence, in which the seller faces the newcomer,
 * gestures under his bubble for m_Time seconds and turns back. The sequence's handle doubles as
 * the busy flag, so further entries are ignored until it has finished.
 */
#include "minigames/yard/yardshop/YardShopGetOutController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "minigame/characters/CharacterBase.h"
#include "minigame/world/SimpleShowHIdeObject.h"
#include "minigame/world/TriggerGameObject.h"
#include "minigames/yard/yardshop/YardShopSeller.h"

#include <cmath>

namespace Cellblock {
namespace {

constexpr float k_TurnTime = 0.15f; ///< seconds

} // namespace

void YardShopGetOutController::OnEnable() {
    if (m_Trigger) Listen(m_Trigger->OnTriggerUpdated, &YardShopGetOutController::triggerCallback);
}

void YardShopGetOutController::triggerCallback(TriggerGameObject&, bool i_IsInside, SceneObject& i_Target) {
    if (!i_IsInside || m_AnimationTweens.IsAlive()) return;
    SceneObject& seller = m_Seller->Object();
    const Vec3 toPlayer = i_Target.Position() - seller.Position();
    // Degrees about the vertical axis, measured from +z towards +x: a player straight along +x
    // gives atan2(1, 0), which is 90.
    const float yaw = std::atan2(toPlayer.x, toPlayer.z) * 57.29578f;
    const Quat before = seller.Rotation();
    // The callbacks run later, so they hold their own refs and test them again at that moment.
    const Ref<YardShopSeller> who = m_Seller;
    const Ref<SimpleShowHIdeObject> bubble = m_EmojiBuble;
    m_AnimationTweens =
        Tweens::Sequence(*this)
            .Append(Tweens::Rotate(seller, Vec3(0, yaw, 0), k_TurnTime).Ease(eEase::OutSine))
            .AppendCallback([who, bubble] {
                if (bubble) bubble->Show(true);
                if (who && who->CharacterBase)
                    who->CharacterBase->Animator().SetTrigger(EnumName(YardShopSeller::eAnimatorParameters::GetOut));
            })
            .AppendInterval(m_Time)
            .AppendCallback([bubble] {
                if (bubble) bubble->Hide(true);
            })
            .Append(Tweens::Rotate(seller, before, k_TurnTime).Ease(eEase::OutSine));
}

} // namespace Cellblock
