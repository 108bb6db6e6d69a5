/*
 * Owns one application at a time and drives it frame by frame on simulated time. Each timed helper
 * ends in StepBy, which runs a single frame and then raises OnFrame. RunUntil checks its condition
 * between frames, and Play builds on it to run a script as a routine of the finger object. Errors
 * that the engine collects are drained in two places: Play turns them into a failed result, and
 * quit reports those still left when the application ends.
 */
#include "support/Harness.h"

#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

// Mesa keeps a few allocations for the life of the process, and is unloaded before they could be told from leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}

namespace Engine {

Harness::Harness(HarnessOptions i_Options)
    : m_Options(std::move(i_Options)), m_Jitter(m_Options.Seed),
      m_Date(std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) + std::chrono::hours(12)) {
    // This waits for the body because m_Scratch is constructed after m_Options. The folder
    // outlives the application, which the destructor ends before any member goes.
    if (m_Options.DataFolder.empty()) m_Options.DataFolder = m_Scratch.Path();
    launch();
}

Harness::~Harness() {
    quit();
}

void Harness::launch() {
    m_Application.emplace(ApplicationOptions{.Seed = m_Options.Seed,
                                             .WindowSize = m_Options.WindowSize,
                                             .DataFolder = m_Options.DataFolder,
                                             .Date = m_Date,
                                             .IsDevelopmentBuild = m_Options.IsDevelopmentBuild});
}

void Harness::quit() {
    // The application goes first, so that errors caught during its shutdown are still among those
    // reported.
    m_Application.reset();
    for (const std::string& error : Errors::Take()) ADD_FAILURE() << "The engine caught an error: " << error;
}

void Harness::Relaunch() {
    // Read before the old application goes, so the next one starts a minute after the date this
    // one had reached.
    m_Date = Time::Date() + std::chrono::minutes(1);
    quit();
    launch();
}

void Harness::Step(int i_Frames) {
    // With a FrameTime of 1/60 s and a FrameJitter of 0.5, frames last between 1/120 and 1/40 s.
    // The jitter has its own seeded generator, so a test gets the same frame lengths on each run.
    for (int i = 0; i < i_Frames; ++i)
        StepBy(m_Options.FrameTime * (1 + m_Options.FrameJitter * m_Jitter.Range(-1.f, 1.f)));
}

void Harness::StepBy(float i_FrameTime) {
    m_Application->RunFrame(i_FrameTime);
    OnFrame.Raise();
}

void Harness::Run(float i_Seconds) {
    static_cast<void>(RunUntil([] { return false; }, i_Seconds));
}

bool Harness::RunUntil(const std::function<bool()>& i_Condition, float i_Timeout) {
    // Rounding can leave the sum of the frames a hair short of the end, which would cost one frame
    // more; the slack absorbs that.
    const double end = Time::PreciseRealNow() + i_Timeout - 1e-5;
    // A condition that already holds costs no frame, and a timeout of 0 checks it once and runs
    // none.
    while (!i_Condition()) {
        if (Time::PreciseRealNow() >= end) return false;
        Step();
    }
    return true;
}

Finger& Harness::Touch() {
    if (!m_Finger) {
        m_Finger = Scene::Create("Finger").Add<Finger>();
        m_Finger->Object().KeepAcrossLoads();
    }
    return *m_Finger;
}

testing::AssertionResult Harness::Play(Routine i_Script, float i_Timeout) {
    RoutineHandle script = Touch().StartRoutine(std::move(i_Script));
    std::vector<std::string> errors;
    // Errors are taken before the script is looked at, so one from the script's last frame still
    // fails it. Taking them also keeps quit from reporting them again.
    const bool hasEnded =
        RunUntil([&] { return !(errors = Errors::Take()).empty() || !script.IsRunning(); }, i_Timeout);
    // After an error or a timeout the script would otherwise carry on during the test's later
    // frames.
    script.Stop();
    if (hasEnded && errors.empty()) return testing::AssertionSuccess();
    if (!hasEnded) errors.push_back(fmt::format("not done after {} s", i_Timeout));
    return testing::AssertionFailure() << fmt::format("{} (the finger was at: {})", fmt::join(errors, "; "),
                                                      Touch().Doing());
}

void Harness::Tap(const std::string& i_ObjectName) {
    EXPECT_TRUE(Play(Touch().Tap(i_ObjectName)));
}
void Harness::Tap(Vec2 i_ScreenPoint) {
    EXPECT_TRUE(Play(Touch().Tap(i_ScreenPoint)));
}

Graphics& Harness::Renderer() {
    struct Context {
        Window Surface{"Cellblock", Window::eKind::OffScreen};
        Graphics Drawing;
    };
    // Never torn down, because meshes and textures in static caches outlive any order of destruction.
    static Context* const s_Context = std::make_unique<Context>().release();
    return s_Context->Drawing;
}

Picture Harness::Capture() {
    return Renderer().Capture();
}

std::string Harness::SavePicture(const std::string& i_Name, const Picture& i_Picture) {
    const auto path = (std::filesystem::path(Assets::PathOf("../../shots")) / (i_Name + ".png")).lexically_normal();
    EXPECT_TRUE(i_Picture.SavePng(path)) << "cannot write " << path;
    return path;
}

} // namespace Engine
