/*
 * Sets up the player and camera at level start according to the stored check point. Setting the
 * step to WaitForDialog stores CheckPoint_01, which sends a later start down the retry branch.
 */
#include "minigames/stealth/day3walks/Day3_FollowDefeatedGuy.h"

#include "minigame/cameras/CameraAnimation.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/Marker.h"
#include "minigames/stealth/stealthmaster/CharacterStealthMasterPlayer.h"

namespace Cellblock {

void Day3_FollowDefeatedGuy::SetStateProgression(eStateProgression i_Progression) {
    m_StateProgression = i_Progression;
    // Stored before the event goes out, so a listener that reads the check point gets the new
    // value.
    if (i_Progression == eStateProgression::WaitForDialog) s_LastCheckPoint = eCheckPoint::CheckPoint_01;
    OnStateProgressionUpdated.Raise(*this, i_Progression);
}

void Day3_FollowDefeatedGuy::OnStart() {
    MiniGameBase::OnStart();
    if (s_LastCheckPoint == eCheckPoint::CheckPoint_01) {
        m_CamerasData.MiniGame->Activate(true);
        m_PlayerMoveController->SetInputWorks(false);
        m_Marker->Object().SetActive(false);
        m_Player->Object().SetWorldPose(m_Marker->Target()->WorldPose());
        return;
    }
    CameraRoot().StartFollowToPlayer(*m_CamerasData.Movement, true);
    m_PlayerMoveController->SetInputWorks(true);
}

} // namespace Cellblock
