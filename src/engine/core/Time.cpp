/*
 * Holds the shared clock and gives the date: the configured one plus RealNow in whole seconds
 * (90.7 adds 90), or else the system's.
 */
#include "engine/core/Time.h"

#include "engine/core/Application.h"

namespace Engine {

Time::Clock Time::s_Clock;

std::chrono::sys_seconds Time::Date() {
    using namespace std::chrono;
    if (const auto& atLaunch = Application::Options().Date) return *atLaunch + seconds(std::int64_t(s_Clock.RealNow));
    return floor<seconds>(system_clock::now());
}

} // namespace Engine
