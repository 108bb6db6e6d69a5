/*
 * Raises the developer's event for the next state in a series of levels and checks that the walk
 * to the marker is skipped and the level can still be won.
 */
#include "framework/services/InputManager.h"
#include "minigame/markers/Marker.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

TEST(SkipToMarker, TheDevelopersKeySavesTheWalkAndLeavesTheLevelWinnable) {
    using enum GameConstants::eMiniGameType;
    // The harness and the player are built anew for each kind, so no level starts with what the
    // one before left behind.
    for (const auto kind : {SortPocket, ChangeUpCloth, PhoneBoss, DangerousSmoking, DestroySecurityCamera,
                            UnlockTheDoor, YardBaseball, DrawFight}) {
        SCOPED_TRACE(EnumName(kind));
        const LevelCase& level = LevelCaseOf(kind);
        GameHarness game;
        Player player(game);
        level.Launch(game);
        ASSERT_TRUE(player.ReachLevel());
        ASSERT_TRUE(game.RunUntil([] { return CanTap("StartHint"); }));
        const Ref<Marker> marker = Scene::Find<Marker>();

        InputManager::OnNextState.Raise();
        game.Run(1);
        // Fails if either the marker or the start hint is still showing.
        EXPECT_FALSE(marker->Object().IsActiveSelf() || Visible("StartHint"));
        EXPECT_TRUE(player.WinLevel());
    }
}

} // namespace
} // namespace Cellblock
