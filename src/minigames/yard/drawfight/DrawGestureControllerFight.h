#pragma once

#include "minigames/yard/drawfight/DrawGestureControllerBase.h"

namespace Cellblock {

/// Asks for one gesture at a time.
class DrawGestureControllerFight final : public DrawGestureControllerBase {
public:
    static inline Global<Event<eGestureType>> OnInitNewGesture;

    eGestureType CurrentGesture() const { return m_CurrentGesture; }
    std::vector<eGestureType> GetGestures() const override { return {m_CurrentGesture}; }
    /// Asks for another, picked at random.
    void InitNewGesture();

private:
    eGestureType m_CurrentGesture = eGestureType::None;
};

} // namespace Cellblock
