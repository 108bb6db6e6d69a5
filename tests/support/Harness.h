#pragma once

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "support/Finger.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace Engine {

class Graphics;

struct HarnessOptions {
    std::uint64_t Seed = 1;
    IVec2 WindowSize{540, 960};
    float FrameTime = 1 / 60.f; ///< seconds
    float FrameJitter = 0; ///< each frame is longer or shorter by up to this fraction
    bool IsDevelopmentBuild = false; ///< whatever the tests were built as
    std::string DataFolder; ///< a store to start from; without one it starts empty
};

/// Runs an application without a window, on time that the test supplies. Any error that the engine caught fails the
/// test, unless the test takes it with Errors::Take.
class Harness {
public:
    /// Starts with an empty scene.
    explicit Harness(HarnessOptions i_Options = {});
    virtual ~Harness();

    /// Raised after every frame, also across relaunches.
    Event<> OnFrame;

    Application& App() { return *m_Application; }
    /// Frame times may be changed as the test goes; the rest holds from the next launch.
    HarnessOptions& Options() { return m_Options; }
    /// Quits, and starts again on the same store, with an empty scene. Every reference into the old one is void.
    virtual void Relaunch();

    void Step(int i_Frames = 1);
    /// One frame of that length.
    virtual void StepBy(float i_FrameTime);
    /// Frames for that much real time.
    void Run(float i_Seconds);
    /// Frames until the condition holds; false if it does not within that much real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& i_Condition, float i_Timeout = 10);

    /// The player's finger, for scripts: `ASSERT_TRUE(game.Play(game.Touch().Tap("Claim")))`.
    Finger& Touch();
    /// Frames until the script ends. It fails, saying what the finger was doing, on an error or at the timeout.
    [[nodiscard]] testing::AssertionResult Play(Routine i_Script, float i_Timeout = 120);
    /// Taps as a player would, and fails the test if it cannot.
    void Tap(const std::string& i_ObjectName);
    void Tap(Vec2 i_ScreenPoint);

    /// The process's one renderer, on a context that needs no display.
    static Graphics& Renderer();
    /// The scene as it is now.
    static Picture Capture();
    /// Writes build/shots/<name>.png, and returns its path.
    static std::string SavePicture(const std::string& i_Name, const Picture& i_Picture = Capture());

protected:
    /// Ends the application ahead of the destructor.
    void quit();

private:
    void launch();

    HarnessOptions m_Options;
    ScratchFolder m_Scratch;
    RandomGenerator m_Jitter;
    std::chrono::sys_seconds m_Date;
    std::optional<Application> m_Application;
    Ref<Finger> m_Finger;
};

} // namespace Engine
