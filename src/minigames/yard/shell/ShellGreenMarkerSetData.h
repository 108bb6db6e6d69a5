#pragma once

#include "minigames/yard/shell/ShellMiniGame.h"

namespace Cellblock {

/// The rounds that a green marker's mission plays at the table, handed to it as the marker is made.
class ShellGreenMarkerSetData final : public Component {
public:
    ShellMiniGame::GreenMissionData m_GreenMissionData;
    Ref<ShellMiniGame> m_ShellMiniGame;

protected:
    void OnCreate() override {
        if (m_ShellMiniGame) m_ShellMiniGame->SetGreenMissionData(m_GreenMissionData);
    }
};

} // namespace Cellblock
