#pragma once

#include "framework/core/Singleton.h"

namespace Cellblock {

struct MissionData;

/// The object under which the current level lives, and with it any loose object that should go when the level does.
class MiniGamesController final : public Singleton<MiniGamesController> {
protected:
    void OnEnable() override;
    void OnStart() override { clear(); }

private:
    void clear();
    void setMiniGame(const MissionData& i_Mission);
    void setRoom();
    void loadRoomCallback() { setRoom(); }
    void gameResetCallback() { clear(); }
    void miniGameLoadedCallback(const MissionData& i_Mission) { setMiniGame(i_Mission); }
};

} // namespace Cellblock
