#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class Letter;

/// Where the red letters go: each flies into its mouth and stays there; it chews them all up once the pile is sorted.
class Shredder final : public Component {
public:
    static constexpr const char* k_DestroyPapers = "DestroyPapers"; ///< the animator's bool

    struct LetterRemoveData {
        Ref<SceneObject> Path; ///< its children are the flight's points, in the letter's new parent's space
    };

    Ref<Engine::Animator> m_Animator;
    Ref<Engine::ParticleSystem> m_DestroyParticles;
    LetterRemoveData m_LetterRemoveData;
    Ref<SceneObject> m_LetterParent; ///< takes the letters; the path's parent when unset

    /// Takes the letter, which flies at metres a second.
    void AddLetter(Letter& io_Letter, float i_Velocity);
    /// Destroys the letters it holds.
    void Clear();
    void StartDestroyPaperAnimation();
    void StopDestroyPaperAnimation();
};

} // namespace Cellblock
