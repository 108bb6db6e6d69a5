#include "engine/platform/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <malloc.h>
#include <new>
#include <random>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void runFrames(Application& io_Application, Window& io_Window, Graphics& io_Graphics) {
    const Action draw = [&] {
        io_Graphics.Draw();
        io_Window.Present();
    };
    auto last = Clock::now();
    while (io_Window.PumpEvents() && !Application::IsQuitRequested()) {
        const auto start = Clock::now();
        const float frameTime = std::chrono::duration<float>(start - std::exchange(last, start)).count();
        io_Application.SetPaused(io_Window.IsMinimised());
        if (io_Window.IsMinimised()) {
            std::this_thread::sleep_for(50ms);
            continue;
        }
        io_Application.RunFrame(frameTime, draw);
        for (const std::string& error : Errors::Take()) {
            if (Application::IsDevelopmentBuild()) fmt::print(stderr, "{}\n", error);
        }
        if (const int rate = Application::TargetFrameRate(); rate > 0)
            std::this_thread::sleep_until(start + 1000000us / rate);
    }
}

/// Ends at the first allocation that fails, with nothing more allocated and no destructor run: unwinding with no
/// memory left only raises more failures, in the drivers as much as in the game.
void endOutOfMemory(const std::string& i_Title) {
    static std::string s_Line;
    s_Line = i_Title + ": out of memory\n";
    std::set_new_handler([] {
        static_cast<void>(write(STDERR_FILENO, s_Line.data(), s_Line.size()));
        _exit(1);
    });
}

/// Whether the address space that a run of the game takes at most can be had, with room to spare. The
/// system's graphics drivers take most of it, a stack for each of the software rasteriser's threads (about two for each
/// processor) and the code that they compile as they draw, and they check none of it: when memory runs out under them
/// they crash, hang or free twice in the middle of a frame. Nothing of the room is touched, so asking costs no memory.
bool hasRoomToRun() {
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t room = (std::size_t(512) + 32 * processors) << 20;
    void* reserve = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserve == MAP_FAILED) return false;
    munmap(reserve, room);
    return true;
}

} // namespace

int RunInWindow(const std::string& i_Title, const Action& i_Boot) {
    endOutOfMemory(i_Title);
    // Each of the software rasteriser's thirty-odd threads would otherwise reserve a heap of its own, some two
    // gigabytes of address space in all for the few they use, and run out of it under a limit long before memory does.
    mallopt(M_ARENA_MAX, 2);
    // Past a limit on the size of files a write then fails as on a full disk, which the store rides out, instead of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const std::string folder = Device::DataFolder();
        if (folder.empty()) fmt::print(stderr, "{}: no home folder is known, so progress cannot be kept.\n", i_Title);
        // Before the window, so that a second run on the same progress shows nothing and ends.
        const auto lock = folder.empty() ? nullptr : PreferenceFile::LockFolder(folder);
        if (!hasRoomToRun()) throw std::bad_alloc();
        Window window(i_Title, Window::eKind::OnScreen);
        Graphics graphics;
        Application application(
            {.Seed = std::random_device()(), .WindowSize = window.Size(), .DataFolder = folder, .UsesDevices = true});
        Preferences::Open();
        i_Boot();
        runFrames(application, window, graphics);
        return 0;
    } catch (const std::bad_alloc&) {
        fmt::print(stderr, "{}: out of memory\n", i_Title);
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", i_Title, error.what());
        return 1;
    }
}

} // namespace Engine
