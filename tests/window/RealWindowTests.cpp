/*
 * Runs the built program as a separate process and judges it from outside, by its exit code, its
 * error output and the preferences it leaves on disk. A command line from game() or one written
 * out in the test goes to Process, and eventually() polls for the state the next step depends on.
 * One scratch folder per test serves as data home and holds the error output, so successive runs
 * in a test find each other's progress. The last test instead runs the engine in a child of the
 * test program, to fail an allocation at a chosen point.
 */
#include "engine/core/Display.h"
#include "engine/platform/Assets.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/PreferenceFile.h"
#include "support/GameHarness.h"
#include "window/Process.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace Cellblock {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Runs the program itself.
class RealWindow : public testing::Test {
protected:
    fs::path at(const char* i_Name) const { return m_Folder.Path() / i_Name; }

    // A file that does not exist yet reads as empty, so polling conditions can call this before
    // the program has written anything.
    std::string contentOf(const char* i_Name) const {
        std::ostringstream text;
        text << std::ifstream(at(i_Name), std::ios::binary).rdbuf();
        return text.str();
    }

    /// The system's drivers keep memory until the end, which the leak checker would blame on the game.
    std::string game(const std::string& i_Environment,
                     const fs::path& i_Program = Assets::PathOf("../cellblock")) const {
        // The extra text lands between env's own assignments and the program's path, so it can add
        // variables or end in a wrapping command such as timeout or setpriv. The redirection
        // empties the errors file at every launch, so it tells of the latest one only.
        return fmt::format("env -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME='{0}' "
                           "XDG_RUNTIME_DIR='{0}' {1} '{2}' 2>'{0}/errors'",
                           m_Folder.Path().string(), i_Environment, i_Program.string());
    }

    // The condition is tried before the first sleep and then about every 100 ms; the deadline is
    // looked at only after a failed try, so a slow condition can overrun the 90 seconds.
    static bool eventually(const std::function<bool()>& i_Condition) {
        for (const auto end = std::chrono::steady_clock::now() + 90s; !i_Condition();
             std::this_thread::sleep_for(100ms)) {
            if (std::chrono::steady_clock::now() > end) return false;
        }
        return true;
    }

    // The pattern has to match the whole error output, so a second line fails the test as surely
    // as a missing reason. The reason is itself part of the regular expression.
    void expectRefusal(const std::string& i_Command, const char* i_Reason) const {
        EXPECT_EQ(Process(i_Command).Wait(), 1);
        EXPECT_THAT(contentOf("errors"), testing::MatchesRegex(fmt::format("Cellblock: [^\n]*{}[^\n]*\n", i_Reason)));
    }

    ScratchFolder m_Folder;
};

/// Clicks on the widgets in turn, as xdotool's commands. A run without a window finds out where they lie.
std::string clicksOn(std::initializer_list<const char*> i_Widgets) {
    GameHarness rehearsal;
    rehearsal.Launch();
    std::string commands;
    for (const char* widget : i_Widgets) {
        // Each widget is really tapped in the rehearsal, because the next one may appear only
        // after that.
        rehearsal.Run(2);
        const Vec2 point = TapPointOf(widget).value();
        // The game measures y from the bottom and xdotool from the top: on a display 1000 high, a
        // point at y 900 is clicked at 100.
        commands +=
            fmt::format(" mousemove --window %1 {:.0f} {:.0f} click 1 sleep 1", point.x, Display::Size().y - point.y);
        rehearsal.Tap(point);
    }
    return commands;
}

TEST_F(RealWindow, TakesTheMouseMakesASoundStoresTheChangeAndStandsResizing) {
    const std::string muteMusic = clicksOn({"Gear", "Music", "CloseButton"});
    const Process server(
        fmt::format("Xvfb -displayfd 1 -screen 0 1400x1100x24 >'{}' 2>/dev/null", at("display").string()));
    // Xvfb picks a free display and writes its number and a newline. Waiting for the newline keeps
    // a half-written number, the 1 of 12, from being read.
    ASSERT_TRUE(eventually([&] { return contentOf("display").ends_with('\n'); }));
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(contentOf("display")));
    const auto inWindow = [&](const std::string& i_Commands) {
        return Process(fmt::format("env {} xdotool search --name Cellblock {}", display, i_Commands)).Wait() == 0;
    };

    Process program(game(fmt::format("{} SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{}'", display, at("sound").string())));
    ASSERT_TRUE(eventually([&] { return fs::exists(at("cellblock/preferences.copy.db")); })) << contentOf("errors");
    // A busy machine may still show the splash, so the clicks are repeated until they have told.
    EXPECT_TRUE(eventually([&] {
        // The preference is read only if xdotool found the window and finished its commands;
        // otherwise the round counts as failed and is repeated.
        return inWindow(muteMusic) && PreferenceFile::Peek(at("cellblock"))["IsMusicMuted"] == PreferenceValue(1);
    }));
    // The button stays down while the window shrinks to one pixel and grows again, so a drag is
    // under way at both sizes.
    EXPECT_TRUE(inWindow("mousemove --window %1 270 700 mousedown 1 windowsize %1 1 1 sleep 0.3 windowsize %1 1300 500 "
                         "sleep 0.3 mouseup 1"));

    // Process gives -1 for a run ended by a signal, so 0 shows that it outlived the resizing and
    // quit by itself on SIGTERM.
    EXPECT_EQ(program.Stop(), 0) << contentOf("errors");
    EXPECT_NE(contentOf("sound").find_first_not_of('\0'), std::string::npos);
}

TEST_F(RealWindow, WhatKeepsItFromStartingIsOneLineAndAFailureCode) {
    expectRefusal(game("env -u DISPLAY -u SDL_VIDEODRIVER"), "display");
    expectRefusal(game("SDL_VIDEODRIVER=dummy"), "OpenGL ES 3.0");

    // The copy has no assets folder beside it.
    fs::copy_file(Assets::PathOf("../cellblock"), at("alone"));
    expectRefusal(game("SDL_VIDEODRIVER=offscreen", at("alone")), "assets/");
}

TEST_F(RealWindow, ASecondRunOnTheSameProgressSaysSoAndWritesNothing) {
    Process first(game("SDL_VIDEODRIVER=offscreen"));
    ASSERT_TRUE(eventually([&] { return fs::exists(at("cellblock/preferences.copy.db")); })) << contentOf("errors");
    const auto launches = [&] { return PreferenceFile::Peek(at("cellblock"))["GameLaunchCount"]; };
    ASSERT_TRUE(eventually([&] { return launches() == PreferenceValue(1); }));

    // Should the second run start after all, timeout ends it with code 124, which is not the 1
    // expected here.
    expectRefusal("timeout 60 " + game("SDL_VIDEODRIVER=offscreen"), "already running");
    EXPECT_EQ(first.Stop(), 0);
    EXPECT_EQ(launches(), PreferenceValue(1));
    // With --preserve-status the code is the program's own after the interrupt, not timeout's 124.
    EXPECT_EQ(Process(game("SDL_VIDEODRIVER=offscreen timeout --preserve-status -s INT 5")).Wait(), 0)
        << contentOf("errors");
    EXPECT_EQ(launches(), PreferenceValue(2)) << "the folder is free again";
}

TEST_F(RealWindow, WithoutAHomeInItsSettingsItUsesTheUsersAndNeverTheWorkingFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "needs to run as a user whose home folder cannot be made";
    fs::create_directory(at("work"));
    // The other user may write to the working folder, so finding it empty later shows that the
    // program chose not to use it, not that it was kept out.
    fs::permissions(m_Folder.Path(), fs::perms::all);
    fs::permissions(at("work"), fs::perms::all);
    Process program(fmt::format("setpriv --reuid=65534 --regid=65534 --clear-groups env -C '{}' -u HOME "
                                "-u XDG_DATA_HOME -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                                "ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s INT 5 '{}' 2>'{}'",
                                at("work").string(), Assets::PathOf("../cellblock"), at("errors").string()));
    EXPECT_EQ(program.Wait(), 0) << contentOf("errors");
    EXPECT_TRUE(fs::is_empty(at("work")));
    EXPECT_THAT(contentOf("errors"), testing::MatchesRegex("Progress cannot be saved in /nonexistent/[^\n]*\n"));
}

TEST_F(RealWindow, AStoreThatBecomesWritableWhileItRunsIsSavedTo) {
    if (geteuid() != 0) GTEST_SKIP() << "needs to run as a user whom the files' modes bind";
    const fs::path file = at("cellblock/preferences.db");
    const auto launches = [&] {
        // Read from a copy, so that nothing is added to the folder as another user.
        const ScratchFolder copy;
        // Errors are ignored because the log may be absent at the moment of copying.
        std::error_code error;
        for (const char* suffix : {"", "-wal"})
            fs::copy_file(file.string() + suffix, copy.Path() / ("preferences.db" + std::string(suffix)), error);
        return PreferenceFile::Peek(copy.Path())["GameLaunchCount"];
    };
    // A killed run leaves its log, which an older version or another user's run then left unwritable.
    Process killed(game("SDL_VIDEODRIVER=offscreen"));
    ASSERT_TRUE(eventually([&] { return launches() == PreferenceValue(1); })) << contentOf("errors");
    killed.Kill();
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    ASSERT_EQ(chown(m_Folder.Path().c_str(), 65534, 65534), 0);
    for (const auto& entry : fs::recursive_directory_iterator(m_Folder.Path())) {
        ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
        // The prefix takes in the log beside the database but not preferences.copy.db. The folders
        // stay writable to their new owner.
        if (entry.path().string().starts_with(file.string())) fs::permissions(entry.path(), fs::perms(0444));
    }

    Process program(game("SDL_VIDEODRIVER=offscreen setpriv --reuid=65534 --regid=65534 --clear-groups"));
    // Waiting for the message proves that the run met the unwritable store before the mode
    // changes.
    ASSERT_TRUE(eventually([&] { return contentOf("errors").find("cannot be saved") != std::string::npos; }));
    fs::permissions(file, fs::perms(0644));
    EXPECT_TRUE(eventually([&] { return launches() == PreferenceValue(2); })) << contentOf("errors");
    EXPECT_EQ(program.Stop(), 0);
}

TEST_F(RealWindow, APowerCutTakesNoMoreThanTheChangesOfTheRunThatItEnds) {
    const fs::path log = at("cellblock/preferences.db-wal");
    const auto launches = [&] { return std::get<int>(PreferenceFile::Peek(at("cellblock"))["GameLaunchCount"]); };
    for (int launch = 1; launch <= 4; ++launch) {
        Process program(game("SDL_VIDEODRIVER=offscreen"));
        ASSERT_TRUE(eventually([&] { return launches() == launch; })) << contentOf("errors");
        program.Kill();
    }
    // Only the log's first transaction reached the disk: its frames up to the first that ends one.
    std::string frames = contentOf("cellblock/preferences.db-wal");
    const auto number = [&](std::size_t i_At) {
        return std::uint32_t(std::uint8_t(frames[i_At])) << 24 | std::uint32_t(std::uint8_t(frames[i_At + 1])) << 16 |
               std::uint32_t(std::uint8_t(frames[i_At + 2])) << 8 | std::uint8_t(frames[i_At + 3]);
    };
    ASSERT_GT(frames.size(), 32u);
    // In SQLite's log a 32-byte header holds the page size at byte 8, and each frame is 24 bytes
    // and a page. Bytes 4 to 7 of a frame are zero unless it ends a transaction. With pages of
    // 4096 a frame takes 4120; if the second one ends the transaction, end stops at 4152 and the
    // file is cut to 8272.
    const std::size_t frame = 24 + number(8);
    std::size_t end = 32;
    while (end + frame <= frames.size() && number(end + 4) == 0) end += frame;
    // Fails if the search ran off the end without meeting a frame that ends a transaction.
    ASSERT_LE(end + frame, frames.size());
    fs::resize_file(log, end + frame);

    EXPECT_EQ(Process(game("SDL_VIDEODRIVER=offscreen timeout --preserve-status -s INT 5")).Wait(), 0);
    // The fourth launch found a count of 3; if just that survived, this run makes it 4.
    EXPECT_GE(launches(), 4) << "what the fourth launch found was on the disk";
}

TEST_F(RealWindow, PastALimitOnTheSizeOfFilesItSaysProgressCannotBeSavedAndPlaysOn) {
    // The shell sets the limit and then becomes the program, whose path game() appends and sh
    // receives as $0.
    EXPECT_EQ(
        Process(game("SDL_VIDEODRIVER=offscreen timeout --preserve-status -s INT 6 sh -c 'ulimit -f 8; exec \"$0\"'"))
            .Wait(),
        0);
    EXPECT_THAT(contentOf("errors"), testing::MatchesRegex("Progress cannot be saved in [^\n]*\n"));
}

/// The graphics drivers crash, hang or free twice when memory runs out under them as they start or draw.
TEST_F(RealWindow, UnderATightLimitOnMemoryItEndsWithOneLineBeforeTheDriversStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers reserve more address space than any such limit";
#endif
    for (const int megabytes : {200, 400, 600, 800}) {
        // ulimit -v counts in kibibytes, so 200 megabytes become 204800.
        const std::string limit = fmt::format("sh -c 'ulimit -v {}; exec \"$0\"'", megabytes * 1024);
        EXPECT_EQ(Process(game("SDL_VIDEODRIVER=offscreen timeout -k 5 60 " + limit)).Wait(), 1) << megabytes;
        EXPECT_EQ(contentOf("errors"), "Cellblock: out of memory\n") << megabytes;
    }
}

TEST(OutOfMemoryDeathTest, EndsWithOneLineAtTheFirstAllocationThatFails) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator answers a failed allocation itself";
#endif
    const ScratchFolder folder;
    const auto runOutOfMemory = [&] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
        const int code = Engine::RunInWindow("Cellblock", [] {
            // 2 to the power of 50 bytes is more than a process can address on common 64-bit
            // systems, so the allocation fails however much memory the machine has.
            std::vector<char> all(std::size_t(1) << 50);
            all.back() = 1;
        });
        // Returning from the engine gives 0 or 2, never 1, so the expected code can only come from
        // an exit inside RunInWindow.
        _exit(code == 0 ? 0 : 2);
    };
    // The statement runs in a child process, so its environment changes and its exit do not touch
    // the other tests.
    EXPECT_EXIT(runOutOfMemory(), testing::ExitedWithCode(1), "^Cellblock: out of memory\n$");
}

} // namespace
} // namespace Cellblock
