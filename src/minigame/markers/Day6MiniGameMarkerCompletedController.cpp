/*
 * Turns the player's input back on, then asks the marker to show itself again. The part and its
 * result are ignored, so a failure ends like a victory unless a subclass overrides the method.
 */
#include "minigame/markers/Day6MiniGameMarkerCompletedController.h"

#include "minigame/characters/PlayerMoveController.h"
#include "minigame/markers/MarkerDay6.h"

namespace Cellblock {

void Day6MiniGameMarkerCompletedController::MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase&,
                                                              PlayerMoveController& i_PlayerMoveController,
                                                              MiniGamePartBase::eCompletedType) {
    i_PlayerMoveController.SetInputWorks(true);
    i_MarkerDay6.TryToShowMarker();
}

} // namespace Cellblock
