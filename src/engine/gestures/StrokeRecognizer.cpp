/*
 * Matches a stroke on a detached thread and hands back the result through a shared future.
 */
#include "engine/gestures/StrokeRecognizer.h"

#include "engine/core/Application.h"

#include <thread>

namespace Engine {

StrokeRecognition::StrokeRecognition(Stroke i_Stroke, std::vector<StrokePattern> i_Patterns) {
    std::packaged_task<StrokeMatch()> task(
        [stroke = std::move(i_Stroke), patterns = std::move(i_Patterns)] { return MatchStroke(stroke, patterns); });
    // The future has to be taken before the task moves into the thread.
    m_Result = task.get_future();
    std::thread(std::move(task)).detach();
}

bool StrokeRecognition::IsFinished() const {
    // With supplied time, the answer does not depend on the thread's speed.
    if (Application::IsTimeSupplied()) m_Result.wait();
    return m_Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Engine
