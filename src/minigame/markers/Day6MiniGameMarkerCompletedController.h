#pragma once

#include "minigame/core/MiniGamePartBase.h"

namespace Cellblock {

class Day6MiniGamePartBase;
class MarkerDay6;
class PlayerMoveController;

/// Takes over when a marker's part has ended. This one simply gives the player back and re-arms the marker.
class Day6MiniGameMarkerCompletedController : public Component {
public:
    virtual void MiniGameCompleted(MarkerDay6& i_MarkerDay6, Day6MiniGamePartBase& i_MiniGame,
                                   PlayerMoveController& i_PlayerMoveController,
                                   MiniGamePartBase::eCompletedType i_CompletedType);
};

} // namespace Cellblock
