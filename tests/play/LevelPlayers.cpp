#include "play/LevelPlayers.h"

#include "framework/util/EnumName.h"
#include "framework/util/FindFirst.h"
#include "play/AssassinInHallwayPlayer.h"
#include "play/BusEnterJailPlayer.h"
#include "play/ChangeUpClothPlayer.h"
#include "play/DangerousSmokingPlayer.h"
#include "play/DestroySecurityCameraPlayer.h"
#include "play/PhoneBossPlayer.h"
#include "play/RoomPlayer.h"
#include "play/SortPocketPlayer.h"
#include "play/TestMiniGamePlayer.h"
#include "play/UnlockTheDoorPlayer.h"

namespace Cellblock {

std::span<const LevelPlayer> LevelPlayers() {
    using Kind = GameConstants::eMiniGameType;
    static const std::vector<LevelPlayer> s_Players{
        {Kind::BusEnterJail, WinBusEnterJail},
        {Kind::SortPocket, WinSortPocket},
        {Kind::ChangeUpCloth, WinChangeUpCloth},
        {Kind::PhoneBoss, WinPhoneBoss, LosePhoneBoss},
        {Kind::Room, WinRoom},
        {Kind::AssassinInHallway, WinAssassinInHallway, LoseAssassinInHallway},
        {Kind::UnlockTheDoor, WinUnlockTheDoor},
        {Kind::TestMiniGame, WinTestMiniGame, LoseTestMiniGame},
        {Kind::DestroySecurityCamera, WinDestroySecurityCamera},
        {Kind::DangerousSmoking, WinDangerousSmoking, LoseDangerousSmoking},
    };
    return s_Players;
}

const LevelPlayer& LevelPlayerOf(GameConstants::eMiniGameType i_Kind) {
    const std::span<const LevelPlayer> players = LevelPlayers();
    const LevelPlayer* found = FindFirst(players, &LevelPlayer::Kind, i_Kind);
    if (!found) throw std::runtime_error("no scripted player for " + EnumName(i_Kind));
    return *found;
}

} // namespace Cellblock
