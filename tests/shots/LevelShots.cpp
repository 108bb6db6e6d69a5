/*
 * Has a scripted player play through levels and saves what is on screen: strips in three window
 * shapes, the lost ending, and the start, middle and end of every campaign level. To space its
 * pictures evenly, film plays a level twice, first in lengthOf to measure it and then again to
 * capture it. The two runs must therefore match, with the same options, launch and settling time.
 */
#include "engine/core/Display.h"
#include "play/LevelCases.h"
#include "play/Player.h"

namespace Cellblock {
namespace {

constexpr float k_Settling = 0.45f; ///< seconds for the hint to pop in

/// Real seconds from a level's first sight to its last, as the scripted player plays it.
float lengthOf(const LevelCase& i_Level, const HarnessOptions& i_Options) {
    GameHarness game(i_Options);
    i_Level.Launch(game);
    Player player(game);
    EXPECT_TRUE(player.ReachLevel());
    game.Run(k_Settling);
    const float start = Time::RealNow();
    float lastSeen = start;
    // Only frames with a clear screen move lastSeen, so a covered screen at the end does not count
    // towards the length. If no such frame comes, the length is 0.
    game.OnFrame.Subscribe([&] {
        if (GameHarness::IsScreenClear()) lastSeen = Time::RealNow();
    });
    EXPECT_TRUE(player.EndLevel());
    return lastSeen - start;
}

/// Pictures at even steps through the level, from just after its start to its end.
std::vector<Picture> film(const LevelCase& i_Level, int i_Count, const HarnessOptions& i_Options = {}) {
    const float length = lengthOf(i_Level, i_Options);
    GameHarness game(i_Options);
    i_Level.Launch(game);
    Player player(game);
    EXPECT_TRUE(player.ReachLevel());
    game.Run(k_Settling);

    std::vector<Picture> pictures;
    const float start = Time::RealNow();
    // Takes the next picture once its time has come; the number already taken is its index. With
    // 12 pictures of a 22 second level they are due at 0, 2, 4 and so on up to 22. i_Count must be
    // at least 2, because the spacing divides by i_Count - 1. The millisecond of slack absorbs
    // rounding.
    const auto shootWhenDue = [&] {
        const float due = start + length * float(pictures.size()) / float(i_Count - 1);
        if (int(pictures.size()) < i_Count && Time::RealNow() >= due - 0.001f) pictures.push_back(Harness::Capture());
    };
    // The first picture is due at once, before the subscription below has seen a frame.
    shootWhenDue();
    game.OnFrame.Subscribe(shootWhenDue);
    EXPECT_TRUE(player.EndLevel());
    // If the level ends before the last pictures are due, the final screen fills their places, so
    // callers can rely on exactly i_Count pictures.
    pictures.resize(size_t(i_Count), Harness::Capture());
    return pictures;
}

// The free run's game type is added when there is one, which keeps levels of the same kind from
// sharing a file name.
std::string fileName(const LevelCase& i_Level, const char* i_Moment) {
    const std::string about = i_Level.FreeRunGameType ? "_" + EnumName(*i_Level.FreeRunGameType) : "";
    return fmt::format("level-{}{}-{}", EnumName(i_Level.Kind), about, i_Moment);
}

Picture halved(const Picture& i_Picture) {
    return i_Picture.Scaled(i_Picture.Width() / 2, i_Picture.Height() / 2);
}

struct LevelShots : LevelTest {};
INSTANTIATE_TEST_SUITE_P(, LevelShots, LevelTest::Levels(), LevelTest::NameOf);

TEST_P(LevelShots, Strips) {
    const std::pair<const char*, IVec2> shapes[] = {
        {"strip", {540, 960}}, {"strip-tall", {432, 1008}}, {"strip-wide", {720, 960}}};
    for (const auto& [moment, size] : shapes) {
        std::vector<Picture> pictures = film(GetParam(), 12, {.WindowSize = size});
        // Halved in place to keep the sheet small: a 540 by 960 capture becomes 270 by 480.
        std::ranges::transform(pictures, pictures.begin(), halved);
        Harness::SavePicture(fileName(GetParam(), moment), Picture::Sheet(pictures, 6));
    }
}

TEST_P(LevelShots, Loss) {
    // A level with no scripted way to lose passes here without a picture.
    if (!GetParam().Player().Lose) return;
    GameHarness game;
    GetParam().Launch(game);
    Player player(game);
    ASSERT_TRUE(player.ReachLevel());
    // Set only once the level is reached, so the player gets there normally and then plays the
    // rest to lose.
    player.TriesToLose = true;
    ASSERT_TRUE(player.EndLevel());
    Harness::SavePicture(fileName(GetParam(), "loss"));
}

TEST(CampaignShots, StartMiddleAndEndOfEveryLevel) {
    constexpr std::array k_Moments{"start", "middle", "end"};
    // Sized in advance because it is filled level by level while a sheet is laid out row by row.
    // Each moment is a row and each level a column: with 10 levels, the end (2) of level 3 goes to
    // 2 * 10 + 3 = 23.
    std::vector<Picture> sheet(k_Moments.size() * LevelCases().size());
    for (size_t level = 0; level < LevelCases().size(); ++level) {
        const std::vector<Picture> pictures = film(LevelCases()[level], k_Moments.size());
        for (size_t moment = 0; moment < k_Moments.size(); ++moment) {
            Harness::SavePicture(fileName(LevelCases()[level], k_Moments[moment]), pictures[moment]);
            sheet[moment * LevelCases().size() + level] = pictures[moment].Scaled(180, 320);
        }
    }
    Harness::SavePicture("contact-sheet", Picture::Sheet(sheet, int(LevelCases().size())));
}

} // namespace
} // namespace Cellblock
