/*
 * Turns game events into shakes: each listener picks a preset, NewShakeEvent loads its time,
 * strength and priority, and OnUpdate offsets the node until the time runs out. One shake runs at
 * a time, and a game reset ends it.
 */
#include "minigame/cameras/CameraShake.h"

#include "framework/config/CameraVariablesEditor.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameManagerBase.h"
#include "minigames/yard/deathchair/DeathChairPowerBox.h"
#include "minigames/yard/drawfight/DrawFight.h"
#include "ui/input/KettlebellInput.h"

namespace Cellblock {

void CameraShake::NewShakeEvent(eEvent i_Event) {
    NewShakeEvent(GameConfig::Instance().Camera.ShakeData.GetShakeData(i_Event));
}

void CameraShake::NewShakeEvent(const ShakeData* i_Data) {
    // While a shake of priority 2 runs, a preset of 1 is ignored, and one of 2 or 3 replaces it
    // and restarts the time. The stored priority has no effect once the shake has stopped.
    if (!i_Data || !i_Data->IsWork || (m_IsShake && i_Data->Priority < m_Priority)) return;
    m_ShakeNow = i_Data->ShakeTime;
    m_ShakeAmount = i_Data->ShakeAmount;
    m_Priority = i_Data->Priority;
    m_IsShake = true;
}

void CameraShake::OnEnable() {
    m_IsShake = false;
    Listen(KettlebellInput::OnFail, [this] { NewShakeEvent(eEvent::KettlebellInputFail); });
    Listen(DrawFight::OnPlayerGetHit, [this] { NewShakeEvent(eEvent::DrawFightGetHit); });
    Listen(DeathChairPowerBox::OnWrongCuted, [this] { NewShakeEvent(eEvent::DeathChairWrongCableCut); });
    Listen(GameManagerBase::OnGameReset, &CameraShake::stop);
}

void CameraShake::OnUpdate() {
    if (!m_IsShake) return;
    if (m_ShakeNow <= 0) return stop();
    // The offset is set from the rest position, not added to the last one, so the node cannot
    // drift away.
    Object().SetLocalPosition({Random::Effects().InsideUnitCircle() * m_ShakeAmount, 0});
    m_ShakeNow -= Time::RealDelta();
}

void CameraShake::stop() {
    m_IsShake = false;
    Object().SetLocalPosition({});
}

} // namespace Cellblock
