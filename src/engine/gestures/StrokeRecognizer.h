#pragma once

#include "engine/core/Component.h"
#include "engine/gestures/StrokeMatching.h"

#include <future>

namespace Engine {

/// A stroke being matched on a thread of its own. The thread owns all that it touches, so dropping this is safe.
class StrokeRecognition final {
public:
    /// Starts matching the stroke against the patterns at once.
    StrokeRecognition(Stroke i_Stroke, std::vector<StrokePattern> i_Patterns);

    /// Never waits, except where the caller supplies the time.
    bool IsFinished() const;
    /// Waits if it has to.
    const StrokeMatch& Result() const { return m_Result.get(); }

private:
    std::shared_future<StrokeMatch> m_Result;
};

/// Holds the shapes that count at present.
class StrokeRecognizer final : public Component {
public:
    std::vector<StrokePattern> m_Patterns;

    /// Starts matching the stroke against a copy of the patterns.
    StrokeRecognition Recognize(Stroke i_Stroke) const { return {std::move(i_Stroke), m_Patterns}; }
};

} // namespace Engine
