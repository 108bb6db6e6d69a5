/*
 * Plays the level after the food poisoning from launch to win, checking that the boss's call comes
 * by the ordinary answer buttons, that the room stays loaded when the call is over, and that the
 * level number moves on only with the win.
 */
#include "framework/storage/StorageManager.h"
#include "hub/room/Room.h"
#include "play/LevelCases.h"
#include "play/Player.h"
#include "support/Finger.h"

namespace Cellblock {
namespace {

/// The night after the poisoning, which goes on to bed rather than into the dream: the boss checks in on the player's
/// own phone.
TEST(TheLastNight, TheBossChecksInByAnOrdinaryCallAndTheNightEndsInBed) {
    const int poisoning = LevelCaseOf(GameConstants::eMiniGameType::Day04PoisonFood).Number;
    const auto night = *std::ranges::find(LevelCases(), poisoning + 1, &LevelCase::Number);
    // The night was picked by its number alone, so a changed order of levels stops here.
    ASSERT_EQ(night.Kind, GameConstants::eMiniGameType::Room);
    GameHarness game;
    night.Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    const Room& room = *Scene::Find<Room>();
    ASSERT_TRUE(room.IsHaveBossCall());
    EXPECT_FALSE(room.IsBossCallStory());
    ASSERT_TRUE(game.RunUntil([] { return Visible("AnswerCall") || Visible("AnswerForVideo"); }));
    EXPECT_FALSE(Visible("CallMarker")) << "a story's call would be taken on its marker";

    ASSERT_TRUE(player.PlayUntil([&] { return room.m_PhoneCallData.WasCall; }));
    ASSERT_TRUE(player.PlayUntil([&] { return room.StateProgression() == Room::eStateProgression::Idle; }));
    // One second past the delay for a next mission to start by itself, so that finding the room
    // still there proves something.
    game.Run(room.m_PhoneCallData.DelayToAutoStartNextMission + 1);
    ASSERT_TRUE(Scene::Find<Room>()) << "the call leads to no mission of its own";
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), night.Number);
    ASSERT_TRUE(player.WinLevel());
    EXPECT_EQ(StorageManager::Instance().CurrentLevel(), night.Number + 1);
}

} // namespace
} // namespace Cellblock
