#pragma once

#include "engine/physics/Physics.h"
#include "framework/Game.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class HitMasterArmsAnimatorEvents;
class HitMasterKnife;

/// The dreamer's arms before the camera. A tap winds up a throw, and at its release the knife flies where the finger
/// points: onto the thug's body under it, or straight on.
class HitMasterArms final : public Component {
public:
    static constexpr const char* k_Attack = "Attack"; ///< trigger
    static constexpr const char* k_Walk = "Walk"; ///< bool
    static constexpr const char* k_ThrowKnife = "ThrowKnife"; ///< the release, an event of the attack clip

    struct HideAnimationData {
        float Position = 0; ///< the world height the arms sink to
        float Velocity = 1; ///< metres a second
    };

    Template<HitMasterKnife> m_KnifePrefab;
    HideAnimationData m_HideAnimationData;
    Ref<SceneObject> m_KnifeParent;
    float m_DelayToCreateKnife = 0; ///< real seconds from a release to the next knife in hand
    Ref<HitMasterArmsAnimatorEvents> m_HitMasterArmsAnimatorEvents;
    Ref<Animator> m_ArmAnimator;

    /// The knife in hand; null between a throw and the next one.
    Ref<HitMasterKnife> CurrentKnife() const { return m_CurrentKnife; }
    bool IsCanAttack() const { return m_IsCanAttack; }

    /// Winds up a throw along the pointer's ray, unless one is under way.
    void ThrowKnife();
    void SetWalk();
    void SetIdle();
    /// Sinks out of sight.
    void Hide();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void animationEventCallback(const std::string& i_Name);
    void createKnife();

    Ref<HitMasterKnife> m_CurrentKnife;
    LayerMask m_KnifeLayerMask = 0;
    Ray m_LastRay;
    bool m_IsCanAttack = true;
};

} // namespace Cellblock
