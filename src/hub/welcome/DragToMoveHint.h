#pragma once

#include "framework/Game.h"

namespace Cellblock {

class MenuObject;

/// Shows how to walk: at once on arriving in the cell, and again whenever the finger has been up for a while.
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

    RoutineHandle m_PendingShow;
};

} // namespace Cellblock
