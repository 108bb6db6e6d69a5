#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Scene;

struct ApplicationOptions {
    std::uint64_t Seed = 1;
    IVec2 WindowSize{540, 960}; ///< pixels
    /// Where the preferences are kept; with none they are only held in memory.
    std::string DataFolder;
    /// The date at launch, given by a caller that supplies the time; with none it is the system's.
    std::optional<std::chrono::sys_seconds> Date;
    /// Overrides what the program was built as.
    std::optional<bool> IsDevelopmentBuild;
    /// Whether sound, haptics and URLs reach the machine's devices.
    bool UsesDevices = false;
};

/// One run of the game, from launch to quit: the scene, the engine's systems and the frame. One exists at a time.
class Application final {
public:
    /// Resets every Global, and starts with an empty scene.
    explicit Application(ApplicationOptions i_Options = {});
    Application(const Application&) = delete;
    /// Runs the quit hooks and destroys the scene.
    ~Application();

    /// Runs one frame of that many seconds. The function, if any, is called at the moment for drawing.
    void RunFrame(float i_FrameTime, const Action& i_Draw = {});
    /// Runs the pause or resume hooks on a change.
    void SetPaused(bool i_IsPaused);

    /// What the running application was started with.
    static const ApplicationOptions& Options();
    /// Whether the keyboard and the debug tools work: as the options say, else as the build was made.
    static bool IsDevelopmentBuild();
    /// True where the caller supplies the time: a worker thread must then be joined at its first poll.
    static bool IsTimeSupplied() { return Options().Date.has_value(); }
    /// The game's version, as "0.1.0".
    static std::string Version();
    /// Frames a second that the main loop aims at; 0 or less for as many as it can.
    static int TargetFrameRate();
    /// Sets the frames a second that the main loop aims at.
    static void SetTargetFrameRate(int i_FramesPerSecond);
    /// Asks whoever runs the frames to stop after this one.
    static void Quit();
    /// Whether Quit has been called.
    static bool IsQuitRequested();

private:
    friend class System;
    struct Installed {
        std::unique_ptr<System> Instance;
        System** Slot;
    };

    static Application& current();
    void advanceClock(float i_FrameTime);
    void runPhysicsSteps();
    void run(ePhase i_Phase);

    ApplicationOptions m_Options;
    std::vector<Installed> m_Systems;
    std::unique_ptr<Scene> m_Scene;
    int m_TargetFrameRate = 60;
    bool m_IsPaused = false;
    bool m_IsQuitRequested = false;
};

} // namespace Engine
