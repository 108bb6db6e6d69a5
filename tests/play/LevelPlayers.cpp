/*
 * Keeps two registries of level scripts: one by level kind, one by what a free run is about.
 * Constants in the players' files fill them during static initialisation, and the lookups throw
 * when nothing matches. A second registration under the same key throws too.
 */
#include "play/LevelPlayers.h"

#include "framework/config/ConfigCheck.h"
#include "framework/util/EnumName.h"
#include "framework/util/FindFirst.h"

namespace Cellblock {
namespace {

std::vector<LevelPlayer>& players() {
    // Being local to the function, the vector is constructed by the first registration that needs
    // it, whichever file's constants are initialised first.
    static std::vector<LevelPlayer> s_Players;
    return s_Players;
}

bool hasPlayer(GameConstants::eMiniGameType i_Kind) {
    return FindFirst(players(), &LevelPlayer::Kind, i_Kind);
}

/// By the kind that they are about.
std::vector<LevelPlayer>& freeRunPlayers() {
    static std::vector<LevelPlayer> s_Players;
    return s_Players;
}

} // namespace

RegisteredPlayer::RegisteredPlayer(GameConstants::eMiniGameType i_Kind, LevelScript i_Win, LevelScript i_Lose) {
    // Only the first registration finds the list empty, so the need is added once. It hands over
    // the function, not a result, so players registered later count as well.
    if (players().empty()) AddLevelNeed({"scripted player", hasPlayer});
    if (hasPlayer(i_Kind)) throw std::logic_error("two scripted players for " + EnumName(i_Kind));
    // Keeps the rows sorted by kind, whatever order the files register in.
    const auto later = std::ranges::upper_bound(players(), i_Kind, {}, &LevelPlayer::Kind);
    players().insert(later, {i_Kind, i_Win, i_Lose});
}

RegisteredFreeRunPlayer::RegisteredFreeRunPlayer(GameConstants::eMiniGameType i_About, LevelScript i_Win,
                                                 LevelScript i_Lose) {
    if (FindFirst(freeRunPlayers(), &LevelPlayer::Kind, i_About))
        throw std::logic_error("two scripted players for a free run about " + EnumName(i_About));
    freeRunPlayers().push_back({i_About, i_Win, i_Lose});
}

const LevelPlayer& FreeRunPlayerOf(GameConstants::eMiniGameType i_About) {
    const LevelPlayer* found = FindFirst(freeRunPlayers(), &LevelPlayer::Kind, i_About);
    if (!found) throw std::runtime_error("no scripted player for a free run about " + EnumName(i_About));
    return *found;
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
