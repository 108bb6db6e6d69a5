#include "engine/platform/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <random>
#include <thread>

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

} // namespace

int RunInWindow(const std::string& i_Title, const Action& i_Boot) {
    try {
        Window window(i_Title, Window::eKind::OnScreen);
        Graphics graphics;
        Application application({.Seed = std::random_device()(),
                                 .WindowSize = window.Size(),
                                 .DataFolder = Device::DataFolder(),
                                 .UsesDevices = true});
        i_Boot();
        runFrames(application, window, graphics);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", i_Title, error.what());
        return 1;
    }
}

} // namespace Engine
