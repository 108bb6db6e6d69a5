#include "play/LevelPlayers.h"

#include "framework/config/ConfigCheck.h"
#include "framework/util/EnumName.h"
#include "framework/util/FindFirst.h"
#include "play/AssassinInHallwayPlayer.h"
#include "play/BusEnterJailPlayer.h"
#include "play/ChangeUpClothPlayer.h"
#include "play/DangerousSmokingPlayer.h"
#include "play/DestroySecurityCameraPlayer.h"
#include "play/DrawFightPlayer.h"
#include "play/PhoneBossPlayer.h"
#include "play/RoomPlayer.h"
#include "play/SortPocketPlayer.h"
#include "play/TestMiniGamePlayer.h"
#include "play/UnlockTheDoorPlayer.h"
#include "play/YardBaseballPlayer.h"

namespace Cellblock {
namespace {

std::vector<LevelPlayer>& players() {
    static std::vector<LevelPlayer> s_Players;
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
        {Kind::YardBaseball, WinYardBaseball, LoseYardBaseball},
        {Kind::DrawFight, WinDrawFight, LoseDrawFight},
    };
    return s_Players;
}

bool hasPlayer(GameConstants::eMiniGameType i_Kind) {
    return FindFirst(players(), &LevelPlayer::Kind, i_Kind);
}

} // namespace

RegisteredPlayer::RegisteredPlayer(GameConstants::eMiniGameType i_Kind, LevelScript i_Win, LevelScript i_Lose) {
    if (players().empty()) AddLevelNeed({"scripted player", hasPlayer});
    if (hasPlayer(i_Kind)) throw std::logic_error("two scripted players for " + EnumName(i_Kind));
    const auto later = std::ranges::upper_bound(players(), i_Kind, {}, &LevelPlayer::Kind);
    players().insert(later, {i_Kind, i_Win, i_Lose});
}

std::span<const LevelPlayer> LevelPlayers() {
    return players();
}

const LevelPlayer& LevelPlayerOf(GameConstants::eMiniGameType i_Kind) {
    const LevelPlayer* found = FindFirst(players(), &LevelPlayer::Kind, i_Kind);
    if (!found) throw std::runtime_error("no scripted player for " + EnumName(i_Kind));
    return *found;
}

} // namespace Cellblock
