#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <vector>

namespace Engine {

class Animator;

/// Steps the enabled animators once a frame, in creation order.
class AnimationSystem final : public System {
public:
    /// The animator is dropped again once it is found disabled.
    void Add(Animator& i_Animator);
    /// In its phase, steps each enabled animator by the frame's game time.
    void Run(ePhase i_Phase) override;

private:
    std::vector<Ref<Animator>> m_Animators;
    std::vector<Ref<Animator>> m_Added;
};

} // namespace Engine
