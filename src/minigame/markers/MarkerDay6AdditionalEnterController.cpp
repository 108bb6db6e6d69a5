/*
 * Adds effects around the walk that MarkerDay6 starts after a yes. StartEnterSequence runs just
 * before the walk begins, and FinishedEnterSequence on arrival, before the part starts. The
 * teleport therefore covers the screen in the first and moves the player in the second.
 */
#include "minigame/markers/MarkerDay6AdditionalEnterController.h"

#include "engine/tween/Tweens.h"
#include "minigame/cameras/CameraRoot.h"
#include "minigame/core/Day6MiniGamePartBase.h"
#include "minigame/markers/Teleport.h"
#include "minigame/world/SimpleDoor.h"

namespace Cellblock {

void MarkerDay6AdditionalEnterControllerDoor::StartEnterSequence(PlayerMoveController&, Day6MiniGamePartBase&) {
    if (m_SimpleDoor) Tweens::After(*m_SimpleDoor, m_Delay, [door = m_SimpleDoor] { door->SetIsOpen(true); });
}

void MarkerDay6AdditionalEnterControllerTeleportToMiniGame::StartEnterSequence(PlayerMoveController&,
                                                                               Day6MiniGamePartBase&) {
    constexpr float k_CoverTime = 0.3f;
    m_Root->SetActive(true);
    // No callback is passed: the player's arrival, not the end of this fade, leads on to the
    // placement.
    Teleport::Cover(k_CoverTime);
}

void MarkerDay6AdditionalEnterControllerTeleportToMiniGame::FinishedEnterSequence(PlayerMoveController& i_Player,
                                                                                  Day6MiniGamePartBase& i_Part) {
    i_Part.ReInit();
    Teleport::Uncover();
    Teleport::Place(i_Player, *m_PlayerPosition);
    if (m_DefaultCamera) CameraRoot::Instance().StartFollowToPlayer(*m_DefaultCamera, true);
}

} // namespace Cellblock
