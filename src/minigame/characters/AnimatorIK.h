#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "framework/Game.h"

#include <deque>

namespace Cellblock {

/// Blends a character's hands, feet and gaze towards objects, and lets them go again.
class AnimatorIK final : public Component {
public:
    enum class eTypeTransform { Position, Rotation };

    Ref<Animator> m_Animator; ///< the one on this object, if still null when enabled

    void EnableLookIK(int i_LayerIndex, Ref<SceneObject> i_Position, float i_Time);
    void DisableLookIK(float i_Time);

    /// Both the position and the rotation. A null object keeps the goal's last one.
    void EnableIK(int i_LayerIndex, eIKGoal i_Goal, Ref<SceneObject> i_Transform, float i_Time, eEase i_Ease);
    void EnableIK(int i_LayerIndex, eIKGoal i_Goal, Ref<SceneObject> i_Transform, eTypeTransform i_Type, float i_Time,
                  eEase i_Ease);
    void DisableIK(int i_LayerIndex, eIKGoal i_Goal, float i_Time, eEase i_Ease);
    void DisableIK(int i_LayerIndex, eIKGoal i_Goal, eTypeTransform i_Type, float i_Time, eEase i_Ease);

protected:
    void OnEnable() override;

private:
    struct IKLookData {
        int LayerIndex = 0;
        Ref<SceneObject> Transform;
        float Value = 0; ///< the weight
        Tween m_SetValueTween;
    };

    struct IkData : IKLookData {
        eIKGoal AvatarIKGoal{};
        eTypeTransform TypeTransform{};

        void Apply(Animator& i_Animator) const;
    };

    IkData* find(int i_LayerIndex, eIKGoal i_Goal, eTypeTransform i_Type);
    void blend(IKLookData& io_Data, float i_Weight, float i_Time, eEase i_Ease);
    void ikPassCallback(int i_LayerIndex);

    std::deque<IkData> m_IKDatas; ///< tweens point into it, so its entries must never move
    IKLookData m_IKLookData;
};

} // namespace Cellblock
