#include "engine/platform/Preferences.h"
#include "support/Harness.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sched.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>

namespace Engine {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& i_Path, const std::string& i_Content) {
    std::ofstream(i_Path) << i_Content;
}

/// Launches on the folder, and stores the next number. Returns the one it found.
int countLaunch(const fs::path& i_Folder) {
    const Harness app({.DataFolder = i_Folder});
    const int found = Preferences::GetInt("Launches");
    Preferences::SetInt("Launches", found + 1);
    return found;
}

TEST(Preferences, KeepTheirValuesAndTypesAcrossARelaunch) {
    Harness app;
    const std::string text("'); DROP TABLE preferences; \0 \xff", 31);
    Preferences::SetInt("Int", -3);
    Preferences::SetFloat("Float", 2);
    Preferences::SetString(text, text);
    Preferences::SetInt("Gone", 1);
    app.Step();
    Preferences::DeleteKey("Gone");
    app.Relaunch();

    EXPECT_EQ(Preferences::GetInt("Int"), -3);
    EXPECT_EQ(Preferences::GetFloat("Float"), 2);
    EXPECT_EQ(Preferences::GetInt("Float", 9), 9);
    EXPECT_EQ(Preferences::GetString(text), text);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
}

TEST(Preferences, HeldChangesLandWithTheFrameOfTheirReleaseAndAQuitBeforeDropsThem) {
    Harness app;
    Preferences::SetInt("Before", 1);
    app.Step();
    Preferences::Hold();
    Preferences::SetInt("Held", 1);
    app.Step(3);
    app.Relaunch();
    EXPECT_TRUE(Preferences::HasKey("Before"));
    EXPECT_FALSE(Preferences::HasKey("Held"));

    Preferences::Hold();
    Preferences::SetInt("Held", 2);
    app.Step(3);
    Preferences::Release();
    Preferences::SetInt("After", 3);
    app.Step();
    app.Relaunch();
    EXPECT_EQ(Preferences::GetInt("Held"), 2);
    EXPECT_EQ(Preferences::GetInt("After"), 3);
}

TEST(Preferences, ADamagedFileIsKeptAndTheCopyTakesItsPlace) {
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& i_File) { writeFile(i_File, std::string(9000, 'x')); },
        [](const fs::path& i_File) { fs::resize_file(i_File, 5000); },
        [](const fs::path& i_File) { fs::resize_file(i_File, 0); },
    };
    for (const auto& damage : damages) {
        const ScratchFolder folder;
        for (int i = 0; i < 3; ++i) countLaunch(folder.Path());
        damage(folder.Path() / "preferences.db");
        const auto damagedSize = fs::file_size(folder.Path() / "preferences.db");

        EXPECT_EQ(countLaunch(folder.Path()), 2);
        EXPECT_EQ(countLaunch(folder.Path()), 3);
        EXPECT_EQ(fs::file_size(folder.Path() / "preferences.damaged-1.db"), damagedSize);
    }
}

/// Launches on the folder in a child process, as an ordinary user if this one is not, and stores the next number.
/// Returns the one that it found, or -1 if the child did not end by itself.
int countLaunchInChild(const fs::path& i_Folder) {
    constexpr uid_t k_Nobody = 65534;
    if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(i_Folder))
            EXPECT_EQ(lchown(entry.path().c_str(), k_Nobody, k_Nobody), 0);
        EXPECT_EQ(chown(i_Folder.c_str(), k_Nobody, k_Nobody), 0);
    }
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(k_Nobody) != 0 || setuid(k_Nobody) != 0)) _exit(99);
        testing::internal::CaptureStderr(); // a store that cannot be written is said once, and this test knows it
        _exit(countLaunch(i_Folder));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Preferences, AMissingOrUnreadableFileGivesWayToTheCopy) {
    const std::function<void(const fs::path&)> losses[] = {
        [](const fs::path& i_File) { fs::remove(i_File); },
        [](const fs::path& i_File) { fs::permissions(i_File, fs::perms::none); },
        [](const fs::path& i_File) {
            fs::remove(i_File);
            fs::create_directory(i_File);
        },
        // An older version kept everything in the log until the game quit, and a power cut could lose all of it.
        [](const fs::path& i_File) {
            fs::remove(i_File);
            sqlite3* database = nullptr;
            sqlite3_open(i_File.c_str(), &database);
            sqlite3_exec(database, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
            sqlite3_close(database);
        },
    };
    for (const auto& lose : losses) {
        const ScratchFolder folder;
        for (int i = 0; i < 3; ++i) countLaunch(folder.Path());
        lose(folder.Path() / "preferences.db");

        EXPECT_EQ(countLaunchInChild(folder.Path()), 2);
        EXPECT_EQ(countLaunchInChild(folder.Path()), 3);
    }
}

TEST(Preferences, SideFilesThatCannotBeWrittenAreMadeAnewAndKeepWhatTheyHold) {
    const ScratchFolder folder;
    const fs::path file = folder.Path() / "preferences.db";
    countLaunch(folder.Path());
    // A launch on a store that cannot be written leaves nothing that would keep a later one from saving.
    fs::permissions(file, fs::perms(0444));
    EXPECT_EQ(countLaunchInChild(folder.Path()), 1);
    fs::permissions(file, fs::perms(0644));
    EXPECT_EQ(countLaunchInChild(folder.Path()), 1);
    EXPECT_EQ(countLaunchInChild(folder.Path()), 2);

    // A killed run's log still holds its last frames, and was then made read-only, or left by another user.
    const pid_t child = fork();
    if (child == 0) {
        Application app({.DataFolder = folder.Path()});
        Preferences::SetInt("Launches", 7);
        app.RunFrame(0.01f);
        std::raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0);
    for (const char* side : {"-wal", "-shm"}) fs::permissions(file.string() + side, fs::perms(0444));
    EXPECT_EQ(countLaunchInChild(folder.Path()), 7);
    EXPECT_EQ(countLaunchInChild(folder.Path()), 8);

    // Something that is no file at all is moved out of the way.
    fs::create_directory(file.string() + "-shm");
    EXPECT_EQ(countLaunchInChild(folder.Path()), 9);
    EXPECT_EQ(countLaunchInChild(folder.Path()), 10);
}

TEST(Preferences, AFolderThatCannotBeWrittenIsReportedOnceAndTriedAgain) {
    const ScratchFolder folder;
    writeFile(folder.Path() / "data", "a file is in the way");
    Harness app({.DataFolder = folder.Path() / "data/cellblock"});
    testing::internal::CaptureStderr();
    Preferences::SetInt("Coins", 5);
    app.Run(3);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(Preferences::GetInt("Coins"), 5);

    fs::remove(folder.Path() / "data");
    app.Run(2);
    EXPECT_TRUE(fs::exists(folder.Path() / "data/cellblock/preferences.db"));
    app.Relaunch();
    EXPECT_EQ(Preferences::GetInt("Coins"), 5);
}

TEST(Preferences, AReadOnlyStoreIsStillRead) {
    const ScratchFolder folder;
    countLaunch(folder.Path());
    fs::permissions(folder.Path() / "preferences.db", fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    const auto launchWithoutPrivileges = [&] {
        _exit(geteuid() == 0 && setuid(65534) != 0 ? 99 : countLaunch(folder.Path()));
    };
    EXPECT_EXIT(launchWithoutPrivileges(), testing::ExitedWithCode(1), "cannot be saved");
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

/// Stores the frame's number under many keys, frame after frame, and tells the pipe each frame that has ended.
[[noreturn]] void storeForEver(const fs::path& i_Folder, int i_Pipe) {
    Application app({.DataFolder = i_Folder});
    for (int frame = Preferences::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < 20; ++key) Preferences::SetInt(std::to_string(key), frame);
        app.RunFrame(0.01f);
        if (write(i_Pipe, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST(Preferences, AKilledProcessLeavesTheValuesOfOneCompletedFrame) {
    const ScratchFolder folder;
    int lastEnded = 0;
    for (int round = 0; round < 24; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) storeForEver(folder.Path(), ends[1]);
        close(ends[1]);
        // Even rounds die during the launch, odd ones among the frames.
        if (round % 2 == 1) {
            ASSERT_GT(read(ends[0], &lastEnded, sizeof lastEnded), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &lastEnded, sizeof lastEnded) > 0) {
        }
        close(ends[0]);

        const Harness app({.DataFolder = folder.Path()});
        const int stored = Preferences::GetInt("0");
        EXPECT_GE(stored, lastEnded);
        for (int key = 1; key < 20; ++key) EXPECT_EQ(Preferences::GetInt(std::to_string(key)), stored);
    }
}

TEST(Preferences, AStoreCopiedAtAnyMomentOfItsWritesLoadsWhole) {
    const ScratchFolder folder, copies;
    const pid_t child = fork();
    if (child == 0) storeForEver(folder.Path(), ::open("/dev/null", O_WRONLY));
    // What the disk holds when the power goes: the file and its log as they stand, the last write perhaps cut short.
    // The index beside them lives in memory and is lost.
    std::mt19937 random(7);
    for (int cut = 0; cut < 40; ++cut) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        kill(child, SIGSTOP);
        waitpid(child, nullptr, WUNTRACED);
        const fs::path copy = copies.Path() / std::to_string(cut);
        fs::create_directory(copy);
        for (const char* name : {"preferences.db", "preferences.db-wal"}) {
            std::error_code error;
            fs::copy_file(folder.Path() / name, copy / name, error);
        }
        if (cut % 2 == 1 && fs::exists(copy / "preferences.db-wal"))
            fs::resize_file(copy / "preferences.db-wal", random() % (fs::file_size(copy / "preferences.db-wal") + 1));
        kill(child, SIGCONT);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    int highest = 0;
    for (int cut = 0; cut < 40; ++cut) {
        const fs::path copy = copies.Path() / std::to_string(cut);
        const Harness app({.DataFolder = copy});
        const int stored = Preferences::GetInt("0");
        highest = std::max(highest, stored);
        for (int key = 1; key < 20; ++key) EXPECT_EQ(Preferences::GetInt(std::to_string(key)), stored) << cut;
        EXPECT_FALSE(fs::exists(copy / "preferences.damaged-1.db")) << cut;
    }
    EXPECT_GT(highest, 1);
}

/// Every file's name and content, to tell whether anything wrote to the folder.
std::string snapshot(const fs::path& i_Folder) {
    std::ostringstream all;
    for (const auto& entry : fs::recursive_directory_iterator(i_Folder))
        all << entry.path() << '\n' << std::ifstream(entry.path(), std::ios::binary).rdbuf() << '\n';
    return all.str();
}

/// Makes the folder a read-only mount for this process alone. False where the system allows no such thing.
bool mountReadOnly(const fs::path& i_Folder) {
    const bool isRoot = geteuid() == 0;
    if (unshare(CLONE_NEWNS) != 0) {
        const std::string user = fmt::format("0 {} 1", geteuid()), group = fmt::format("0 {} 1", getegid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user;
        std::ofstream("/proc/self/gid_map") << group;
    }
    static_cast<void>(isRoot);
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(i_Folder.c_str(), i_Folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, i_Folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

TEST(Preferences, AStoreOnAReadOnlyMountIsReadAndNothingIsWritten) {
    const ScratchFolder folder;
    countLaunch(folder.Path());
    countLaunch(folder.Path());
    const std::string before = snapshot(folder.Path());
    const pid_t probe = fork();
    if (probe == 0) _exit(mountReadOnly(folder.Path()) ? 0 : 1);
    int status = 0;
    waitpid(probe, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "no read-only mount can be made here";

    EXPECT_EXIT(_exit(mountReadOnly(folder.Path()) ? countLaunch(folder.Path()) : 99), testing::ExitedWithCode(2),
                "^Progress cannot be saved in [^\n]*\n$");
    EXPECT_EQ(snapshot(folder.Path()), before);
}

} // namespace
} // namespace Engine
