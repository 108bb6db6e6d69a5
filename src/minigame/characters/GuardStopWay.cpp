/*
 * Turns the guard towards `m_FollowLook` in every frame, and lets the trigger's reports switch the
 * pointing animation.
 */
#include "minigame/characters/GuardStopWay.h"

#include "engine/animation/Animator.h"
#include "minigame/characters/CharacterPlayerBase.h"
#include "minigame/world/TriggerGameObject.h"

namespace Cellblock {

void GuardStopWay::OnEnable() {
    CharacterWithSkin::OnEnable();
    if (m_Trigger) Listen(m_Trigger->OnTriggerUpdated, &GuardStopWay::triggerUpdatedCallback);
}

void GuardStopWay::OnStart() {
    CharacterWithSkin::OnStart();
    if (m_FollowLook) return;
    // Looked up once, so a player who appears later is not followed.
    if (const auto* player = Scene::Find<CharacterPlayerBase>()) m_FollowLook = player->Object();
}

void GuardStopWay::OnUpdate() {
    CharacterWithSkin::OnUpdate();
    if (!m_FollowLook) return;
    // Without the height difference the guard turns upright and does not lean.
    const Quat facing = LookRotation(WithY(m_FollowLook->Position() - Object().Position(), 0));
    // With a power of 7 and a frame of 0.02 s, this covers 14% of the remaining turn.
    Object().SetRotation(Lerp(Object().Rotation(), facing, m_LookLerpPower * Time::Delta()));
}

void GuardStopWay::triggerUpdatedCallback(TriggerGameObject&, bool i_IsHaveTriger, SceneObject&) {
    Animator().SetBool("Pointing", i_IsHaveTriger);
}

} // namespace Cellblock
