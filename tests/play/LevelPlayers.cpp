#include "play/LevelPlayers.h"

#include "framework/config/ConfigCheck.h"
#include "framework/util/EnumName.h"
#include "framework/util/FindFirst.h"

namespace Cellblock {
namespace {

std::vector<LevelPlayer>& players() {
    static std::vector<LevelPlayer> s_Players;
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
