#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "framework/Game.h"

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
} // namespace Engine

namespace Cellblock {

class PoisonTheFoodTray;

/// Something on the serving counter that a tap picks: it knows its colliders and its way back to where it was put.
class PoisonTheFoodItemBase : public Component {
public:
    static constexpr float k_MoveVelocity = 2.0f; ///< metres a second of every move
    static constexpr float k_Lift = 0.35f; ///< metres that an item rises before it travels

    Sprite Icon; ///< as an order bubble shows it
    std::vector<Ref<Collider>> m_Colliders; ///< the ones below it, found by `initRefs`

    /// Gathers the colliders of the item and of everything below it; the content calls it once it is built.
    void initRefs();
    /// Whether that collider is one of the item's.
    bool HaveCollider(const Collider& i_Collider) const;
    /// Back to its own place and parent: up, across and down, turning as it was.
    virtual void MoveToDefaultPosition();
    bool IsMoveToDefaultPosition() const { return m_IsMoveToDefaultPosition; }

protected:
    /// Takes the place, turn and parent that it was built with as its own.
    void OnCreate() override;

    /// A leg from where it is now, at the items' speed, eased out.
    Tween moveTo(Vec3 i_To) const;

    Vec3 m_DefaultPosition{0};
    Quat m_DefaultRotation;
    Ref<SceneObject> m_DefaultParent;
    bool m_IsMoveToDefaultPosition = false;
    Tween m_MoveToDefaultTweens;
    Tween m_MoveToDefaultRotation;
};

/// A dish, which goes onto a tray and back.
class PoisonTheFoodFood final : public PoisonTheFoodItemBase {
public:
    /// Lifts it and sets it down on the tray's place for food, which becomes its parent.
    void MoveToTray(SceneObject& i_Parent);
    void MoveToDefaultPosition() override;

private:
    void killMoves();

    Tween m_MoveToTrayTweens;
};

/// A bottle that is poured over a tray and then goes home. One of them is the poison.
class PoisonTheFoodSauce final : public PoisonTheFoodItemBase {
public:
    static constexpr const char* k_Shake = "Shake";

    bool IsPoison = false;
    Ref<ParticleSystem> m_Particles; ///< what pours out
    float m_TimeAnimation = 2; ///< seconds of pouring
    Ref<Animator> m_Animator; ///< with the bool "Shake"
    Sprite m_Icon; ///< what an order's sauce is matched against

    /// Pours over the tray, poisoning it if this is the poison and it holds a food. Refused while it pours or goes
    /// home.
    void StartAnimation(PoisonTheFoodTray& i_Tray);
    bool IsAnimation() const { return m_Animation; }

private:
    void pouredCallback();

    Tween m_Tweens;
    bool m_Animation = false;
};

} // namespace Cellblock
