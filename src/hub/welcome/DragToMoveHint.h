#pragma once

#include "framework/Game.h"

namespace Cellblock {

class MenuObject;
class WelcomeRoomActiveObjects;

/// Shows how to walk: at once on arriving in the cell, and again whenever the finger has been up for a while, unless
/// he stands on a spot that works, whose button is up.
class DragToMoveHint final : public Component {
public:
    Ref<MenuObject> m_RootHint;
    bool m_ForseShow = true; ///< the next enabling shows it at once

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void showLater();
    void tapDownCallback();
    void hide();
    void spotCallback(WelcomeRoomActiveObjects& i_Spot, bool i_IsInside);

    RoutineHandle m_PendingShow;
    bool m_IsOnSpot = false;
};

} // namespace Cellblock
