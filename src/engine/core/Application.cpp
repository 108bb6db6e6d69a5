/*
 * Owns the scene and the systems, and drives both through a fixed order of steps. The constructor
 * registers the instance in s_Current, through which the static functions and System::install
 * reach it. RunFrame advances the clock once, then alternates the scene's hooks, timers and
 * routines with phases that run() passes to each system in order of installation. Physics takes as
 * many fixed steps as the accumulated game time pays for.
 */
#include "engine/core/Application.h"

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

Application* s_Current = nullptr;

} // namespace

Application::Application(ApplicationOptions i_Options) : m_Options(std::move(i_Options)) {
    if (s_Current) throw std::logic_error("an application is running already");
    s_Current = this;
    GlobalLink::ResetAll();
    Time::s_Clock = {};
    Random::Game() = RandomGenerator(m_Options.Seed);
    // A generator of its own, so that numbers drawn for effects do not shift the game's sequence.
    Random::Effects() = RandomGenerator(~m_Options.Seed);
    Display::SetWindowSize(m_Options.WindowSize);
    m_Scene = std::make_unique<Scene>();
}

Application::~Application() {
    m_IsQuitRequested = true;
    m_Scene->notify(Scene::eNotice::Quit);
    // The systems must still stand here: disable hooks look them up, as a camera does to leave the
    // director's list.
    m_Scene->destroyEverything();
    GlobalLink::ResetAll();
    while (!m_Systems.empty()) {
        // Taken off the list before it is destroyed, newest first, so a system outlives those
        // installed after it.
        Installed last = std::move(m_Systems.back());
        m_Systems.pop_back();
        last.Instance.reset();
        *last.Slot = nullptr;
    }
    m_Scene.reset();
    s_Current = nullptr;
}

void Application::RunFrame(float i_FrameTime, const Action& i_Draw) {
    Scene& scene = *m_Scene;
    advanceClock(i_FrameTime);
    Input::BeginFrame();
    run(ePhase::Input);

    scene.runStartHooks();
    // Start hooks come first, so a component has started before its first physics step or update.
    runPhysicsSteps();
    run(ePhase::AfterPhysics);

    scene.m_UpdateHooks.Run();
    scene.m_Timers.Resume(Scheduler::eMoment::Update);
    scene.m_Routines.Resume(Scheduler::eMoment::Update);
    run(ePhase::Tweens);

    run(ePhase::Navigation);
    run(ePhase::Animation);
    run(ePhase::Ragdolls);
    scene.m_AfterPosingHooks.Run();

    scene.m_LateUpdateHooks.Run();
    // Clears what was doomed so far before the cameras move and the frame is drawn; the second
    // call below takes what the end-of-frame routines doom.
    scene.destroyDoomed();
    run(ePhase::Cameras);
    run(ePhase::Effects);
    run(ePhase::UiLayout);
    if (i_Draw) i_Draw();

    scene.m_Routines.Resume(Scheduler::eMoment::EndOfFrame);
    scene.destroyDoomed();
    scene.endFrame();
    run(ePhase::EndOfFrame);
}

void Application::advanceClock(float i_FrameTime) {
    Time::Clock& clock = Time::s_Clock;
    ++clock.Frame;
    // The clamp comes before the scaling, so a long stall adds at most k_LongestFrame times the
    // scale to the physics debt, and a negative time counts as 0. A scale of 0 halts Now while
    // RealNow goes on.
    clock.RealDelta = Clamp(i_FrameTime, 0, Time::k_LongestFrame);
    clock.Delta = clock.RealDelta * clock.Scale;
    clock.RealNow += clock.RealDelta;
    clock.Now += clock.Delta;
    clock.PhysicsDebt += clock.Delta;
}

void Application::runPhysicsSteps() {
    Time::Clock& clock = Time::s_Clock;
    clock.IsInPhysicsStep = true;
    // The remainder stays for later frames: if the step were 0.02 s, a debt of 0.05 s would run
    // two steps and keep 0.01 s. A short frame may run none.
    while (clock.PhysicsDebt >= Time::k_PhysicsStep) {
        clock.PhysicsDebt -= Time::k_PhysicsStep;
        m_Scene->m_PhysicsStepHooks.Run();
        run(ePhase::PhysicsStep);
        m_Scene->m_Routines.Resume(Scheduler::eMoment::PhysicsStep);
        Input::EndPhysicsStep();
    }
    clock.IsInPhysicsStep = false;
}

void Application::run(ePhase i_Phase) {
    // By index, because a system may bring another into being.
    for (size_t i = 0; i < m_Systems.size(); ++i) {
        // Refers to the system on the heap, not to the list's element, so it stays valid if an
        // installation makes the list reallocate. The newcomer, at the end, gets this phase too.
        System& system = *m_Systems[i].Instance;
        Guarded(typeid(system).name(), [&] { system.Run(i_Phase); });
    }
}

// Only notifies the scene; RunFrame does not look at m_IsPaused.
void Application::SetPaused(bool i_IsPaused) {
    if (std::exchange(m_IsPaused, i_IsPaused) == i_IsPaused) return;
    m_Scene->notify(i_IsPaused ? Scene::eNotice::Pause : Scene::eNotice::Resume);
}

Application& Application::current() {
    if (!s_Current) throw std::logic_error("no application is running");
    return *s_Current;
}

const ApplicationOptions& Application::Options() {
    return current().m_Options;
}
bool Application::IsDevelopmentBuild() {
    return Options().IsDevelopmentBuild.value_or(CELLBLOCK_DEVELOPMENT);
}
std::string Application::Version() {
    return CELLBLOCK_VERSION;
}
int Application::TargetFrameRate() {
    return current().m_TargetFrameRate;
}
void Application::SetTargetFrameRate(int i_FramesPerSecond) {
    current().m_TargetFrameRate = i_FramesPerSecond;
}
void Application::Quit() {
    current().m_IsQuitRequested = true;
}
bool Application::IsQuitRequested() {
    return current().m_IsQuitRequested;
}

// Keeps the slot's address, and the destructor writes null through it, so the slot has to outlive
// the application.
void System::install(std::unique_ptr<System> i_System, System*& io_Slot) {
    io_Slot = Application::current().m_Systems.emplace_back(std::move(i_System), &io_Slot).Instance.get();
}

} // namespace Engine
