#pragma once

#include "support/GameHarness.h"

#include <optional>

namespace Cellblock {

struct LevelPlayer;

/// A level as the tools visit it: one of the campaign's, or a kind that has a scripted player but no place there.
struct LevelCase {
    GameConstants::eMiniGameType Kind;
    int Number = 0; ///< in the campaign; 0 for none
    std::optional<GameConstants::eMiniGameType> FreeRunGameType; ///< what a free-run level is about

    /// "06_DangerousSmoking", or "36_FreeRunV2_Storage"
    std::string Name() const;
    /// Its scripted player: for a free-run level, the one of what it is about.
    const LevelPlayer& Player() const;
    /// Launches the game as someone finds it who had got this far.
    void Launch(GameHarness& io_Game) const;
};

/// The campaign's levels in order, then the others. It starts an application of its own, so call it outside one first.
const std::vector<LevelCase>& LevelCases();
int CampaignLength();
/// The first visit of that kind. Throws for a kind that the tools do not visit.
const LevelCase& LevelCaseOf(GameConstants::eMiniGameType i_Kind);
/// The first free-run level about that kind.
const LevelCase& FreeRunCaseOf(GameConstants::eMiniGameType i_About);

/// For tests that run on every level.
struct LevelTest : testing::TestWithParam<LevelCase> {
    static auto Levels() { return testing::ValuesIn(LevelCases()); }
    static std::string NameOf(const testing::TestParamInfo<LevelCase>& i_Info) { return i_Info.param.Name(); }
};

inline void PrintTo(const LevelCase& i_Level, std::ostream* io_Stream) {
    *io_Stream << i_Level.Name();
}

} // namespace Cellblock
