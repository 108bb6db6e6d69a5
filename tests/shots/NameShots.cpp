/*
 * Follows one stored player name through the places that show it and saves the five captures as a
 * single row. The first four come from one game, from the title screen to the walk into jail, and
 * the fifth from a second game set in the cell. The cases try long, right-to-left, mixed, emoji
 * and two-line names. A failed wait ends the test before the sheet is saved.
 */
#include "framework/storage/StorageManager.h"
#include "minigames/yard/busenterjail/BusEnterJail.h"
#include "minigames/yard/busenterjail/TabletPaper.h"
#include "play/Player.h"
#include "support/CellGame.h"

namespace Cellblock {
namespace {

/// The player's name as stored, on the title screen, idle and typed into, in the bus list, over his head on the walk
/// in and in the cell: "names-<case>".
struct NameShots : testing::TestWithParam<std::pair<const char*, const char*>> {};

// The first string of a pair ends up in both the test's name and the file name. It must be unique
// and, as GoogleTest demands, made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, NameShots,
                         testing::Values(std::pair("long", "Maximilian Bartholomew Fitzgerald-Worthington the Third"),
                                         std::pair("hebrew", "דוד בן-גוריון"), std::pair("arabic", "محمد عبد الله"),
                                         std::pair("mixed", "Ali علي 42 (دوغ) Jr"),
                                         std::pair("emoji", "Sam 👨‍👩‍👧 👍🏽 🇫🇷🇯🇵 1️⃣"),
                                         std::pair("newline", "Big\nJoe")),
                         [](const auto& i_Case) { return std::string(i_Case.param.first); });

TEST_P(NameShots, WhereverItIsShown) {
    std::vector<Picture> moments;
    {
        // This block ends the first game before the cell game is made, since both work through the
        // same StorageManager instance.
        GameHarness game;
        game.Launch();
        StorageManager::Instance().SetPlayerName(GetParam().second);
        // The name is changed while the game runs, so a relaunch is needed for the title screen to
        // start with it already stored.
        game.Relaunch();
        ASSERT_TRUE(game.WaitForMiniGame(GameConstants::eMiniGameType::BusEnterJail));
        game.Run(1);
        moments.push_back(Harness::Capture());
        // The capture above shows the name field at rest, the one below shows it after a tap.
        game.Tap("PlayerName");
        game.Run(0.3f);
        moments.push_back(Harness::Capture());
        game.Tap("TapToStart");
        // Looks the mini-game up afresh on each call. It has no null check, so it may only be used
        // while BusEnterJail is in the scene.
        const auto tablet = [] { return Scene::Find<BusEnterJail>()->m_TabletPaper->State(); };
        ASSERT_TRUE(game.RunUntil([&] { return tablet() == TabletPaper::eState::Show; }, 20));
        game.Run(0.6f);
        moments.push_back(Harness::Capture());
        Player player(game);
        // From here the scripted player does the work, until the bus scene reaches the walk to
        // jail.
        ASSERT_TRUE(player.PlayUntil([] {
            return Scene::Find<BusEnterJail>()->ProgressionState() == BusEnterJail::eProgressionState::GotoJail;
        }));
        game.Run(1);
        moments.push_back(Harness::Capture());
    }
    CellGame cell;
    cell.OpenAt(CellGame::k_Noon);
    StorageManager::Instance().SetPlayerName(GetParam().second);
    // As in the first game, the stored name is picked up by relaunching.
    cell.Relaunch();
    ASSERT_TRUE(cell.WaitForMiniGame(GameConstants::eMiniGameType::Room));
    cell.Run(2);
    moments.push_back(Harness::Capture());
    Harness::SavePicture("names-" + std::string(GetParam().first), Picture::Sheet(moments, 5));
}

} // namespace
} // namespace Cellblock
