#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
class MeshRenderer;
} // namespace Engine

namespace Cellblock {

/// The dial over a guard that fills as his keys are lifted.
class StealProgression final : public Component {
public:
    static constexpr std::string_view k_Progression = "_Progress"; ///< falls from 1 to 0 as the dial fills

    Ref<MeshRenderer> m_ProgressionRenderer;
    Ref<Engine::Animator> m_Animator;

    /// 0 to 1; 0 without a renderer.
    float Progression() const;
    void SetProgression(float i_Progression);
    /// Fires the animator's "Completed", if there is an animator.
    void StartCompletedAnimation();
};

} // namespace Cellblock
