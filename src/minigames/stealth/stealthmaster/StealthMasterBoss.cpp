/*
 * Sends the boss from stage point to stage point as the mission's step changes, turns him to the
 * player while he stands, and reports his death. Each From step gives his agent the next point and
 * marks him running; the frame update clears that mark once the agent has arrived. The agent is
 * off from OnEnable until StartFromPoint, and a destination given meanwhile is skipped although
 * the point is still recorded. The area and the stage mark below share no state with him.
 */
#include "minigames/stealth/stealthmaster/StealthMasterBoss.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/config/eTags.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void StealthMasterBoss::OnEnable() {
    CharacterStealthMasterEnemy::OnEnable();
    Listen(StealthMaster::OnStateProgressionUpdated, &StealthMasterBoss::miniGameStateProgressionUpdatedCallback);
    m_CurrentStagePoint = m_Stage1Point;
    if (Agent) Agent->SetEnabled(false);
}

// With 2 completed stages he is placed at points[2], which is m_Stage3Point. With 0 he is not
// moved, only sent to the first point from where he stands. Any number outside 0 to 3 keeps the
// point he already had.
void StealthMasterBoss::StartFromPoint(int i_CompletedStageNumber) {
    const Ref<SceneObject> points[] = {m_Stage1Point, m_Stage2Point, m_Stage3Point, m_Stage4Point};
    if (i_CompletedStageNumber == 0) {
        m_CurrentStagePoint = m_Stage1Point;
    } else if (i_CompletedStageNumber >= 1 && i_CompletedStageNumber <= 3) {
        m_CurrentStagePoint = points[i_CompletedStageNumber];
        if (m_CurrentStagePoint) Object().SetPosition(m_CurrentStagePoint->Position());
    }
    if (!Agent) return;
    Agent->SetEnabled(true);
    if (Agent->IsEnabled() && m_CurrentStagePoint) Agent->SetDestination(m_CurrentStagePoint->Position());
}

void StealthMasterBoss::runTo(const Ref<SceneObject>& i_Point) {
    if (Agent && Agent->IsEnabled() && i_Point) Agent->SetDestination(i_Point->Position());
    m_CurrentStagePoint = i_Point;
    m_IsRunning = true;
}

void StealthMasterBoss::miniGameStateProgressionUpdatedCallback(StealthMaster&,
                                                                StealthMaster::eStateProgression i_Step) {
    using enum StealthMaster::eStateProgression;
    switch (i_Step) {
    case ShowBossMoveCamera:
        if (Agent && Agent->IsEnabled() && m_Stage1Point) Agent->SetDestination(m_Stage1Point->Position());
        m_CurrentStagePoint = m_Stage1Point;
        break;
    case From_1_To_2: runTo(m_Stage2Point); break;
    case From_2_To_3: runTo(m_Stage3Point); break;
    case From_3_To_4: runTo(m_Stage4Point); break;
    // IsHitEnabled is set by a timer, so for the first 3 seconds of the last stage this step has
    // not armed him yet.
    case MiniGame_4: Tweens::After(*this, k_ArmDelay, [this] { IsHitEnabled = true; }); break;
    default: break;
    }
}

void StealthMasterBoss::OnUpdate() {
    if (Agent && Agent->IsEnabled()) {
        const bool isArrived = Agent->RemainingDistance() <= k_Arrival;
        if (isArrived) m_IsRunning = false;
        Animator().SetBool("Run", !isArrived);
    }
    if (m_IsRunning || !m_PlayerTransform) return;
    Vec3 look = m_PlayerTransform->Position() - Object().Position();
    // Height is dropped so that he turns only about the vertical axis and does not lean.
    look.y = 0;
    // Below a squared length of 1e-6, which is 1 mm, there is no usable direction to face.
    if (Dot(look, look) < 1e-6f) return;
    // At 0.1 a tenth of the remaining angle is closed in each frame: 90 degrees become 81, then
    // 72.9.
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(look, k_Up), m_FinalRotationLerpValue));
}

void StealthMasterBoss::Die(Vec3 i_Dir, eDieType i_DieType) {
    // The base class handles the death first, so listeners of OnKilled run after it.
    CharacterStealthMasterEnemy::Die(i_Dir, i_DieType);
    OnKilled.Raise();
}

void StealthMasterBossArea::OnEnable() {
    if (m_Collider) m_Collider->SetEnabled(true);
}

void StealthMasterBossArea::OnTriggerEnter(Collider& i_Other) {
    if (i_Other.Object().HasTag(eTags::Player)) OnTrigger.Raise();
}

void StalthMasterStageIndicator::SetState(eState i_State) {
    for (const GraphicsData& graphics : m_Graphics)
        if (graphics.Root) graphics.Root->SetActive(graphics.State == i_State);
}

void StalthMasterStageIndicator::OnEnable() {
    if (m_BossObject) m_BossObject->Object().SetActive(false);
}

void StalthMasterStageIndicator::ShowBoss() {
    if (!m_BossObject) return;
    // The badge must be active before its animation starts; hiding leaves the switching off to the
    // badge itself, after its animation.
    m_BossObject->Object().SetActive(true);
    m_BossObject->StartShowAnimation();
}

void StalthMasterStageIndicator::HideBoss() {
    if (m_BossObject) m_BossObject->StartHideAnimationAndDisable();
}

} // namespace Cellblock
