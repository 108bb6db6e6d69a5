#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// The frame's clocks, in seconds. Game time follows the time scale; real time is the capped frame time before it.
class Time final {
public:
    static constexpr float k_PhysicsStep = 0.02f;
    static constexpr float k_LongestFrame = 0.1f;

    /// This frame's game time; inside a physics step, that step's.
    static float Delta() { return s_Clock.IsInPhysicsStep ? k_PhysicsStep : s_Clock.Delta; }
    /// This frame's real time, whatever the time scale.
    static float RealDelta() { return s_Clock.RealDelta; }
    /// Since the application started.
    static float Now() { return float(s_Clock.Now); }
    /// Real seconds since the application started.
    static float RealNow() { return float(s_Clock.RealNow); }
    /// Game seconds since the application started, in full precision.
    static double PreciseNow() { return s_Clock.Now; }
    /// Real seconds since the application started, in full precision.
    static double PreciseRealNow() { return s_Clock.RealNow; }
    /// 0 while the boot scene is built, 1 in the first frame.
    static std::int64_t FrameCount() { return s_Clock.Frame; }

    /// Game seconds per real second; 0 stops the game's clock.
    static float Scale() { return s_Clock.Scale; }
    /// Takes effect from the next frame.
    static void SetScale(float i_Scale) { s_Clock.Scale = i_Scale > 0 ? i_Scale : 0; }

    /// Whether a physics step is running.
    static bool IsInPhysicsStep() { return s_Clock.IsInPhysicsStep; }
    /// How far the frame is from the last physics step to the next, from 0 to 1.
    static float PhysicsBlend() { return float(s_Clock.PhysicsDebt / k_PhysicsStep); }

    /// The date and time of day in UTC: the system's, or the one that the application was given.
    static std::chrono::sys_seconds Date();

private:
    friend class Application;
    struct Clock {
        float Delta = 0, RealDelta = 0, Scale = 1;
        double Now = 0, RealNow = 0, PhysicsDebt = 0;
        std::int64_t Frame = 0;
        bool IsInPhysicsStep = false;
    };

    static Clock s_Clock;
};

} // namespace Engine
