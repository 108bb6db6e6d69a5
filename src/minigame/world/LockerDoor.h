#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

/// One door of a `Locker`, and the place before it. Everything it refers to is optional.
class LockerDoor final : public Component {
public:
    static constexpr const char* k_Open = "Open";

    Ref<SceneObject> m_ChangeClothPosition;
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_ChangeClothEffect;

    bool IsOpen() const;
    void SetIsOpen(bool i_IsOpen);
    /// Where the character stands to change.
    SceneObject& ChangeClothPosition() const { return m_ChangeClothPosition ? *m_ChangeClothPosition : Object(); }
    void PlayChangeClothEffect();
};

} // namespace Cellblock
