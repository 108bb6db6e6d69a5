#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "framework/Game.h"

#include <deque>

namespace Cellblock {

/// Blends a character's hands, feet and gaze towards objects, and lets them go again.
class AnimatorIK final : public Component {
public:
    /// A goal is a hand or a foot; a hint is the knee or elbow that bends towards a point.
    enum class eTypeIK { Basic, Hint };
    enum class eTypeTransform { Position, Rotation };

    struct IKLookData {
        int LayerIndex = 0;
        Ref<SceneObject> Transform;
        float Value = 0; ///< the weight
        Tween m_SetValueTween;

        /// Tweens the weight to 1, or to 0, on the owner's clock, in place of any earlier tween of it.
        void Enable(Component& i_Owner, float i_Time, eEase i_Ease) { blendTo(i_Owner, 1, i_Time, i_Ease); }
        void Disable(Component& i_Owner, float i_Time, eEase i_Ease) { blendTo(i_Owner, 0, i_Time, i_Ease); }

    private:
        void blendTo(Component& i_Owner, float i_Weight, float i_Time, eEase i_Ease);
    };

    /// One goal's position or rotation, or one hint's position, drawn towards an object with a weight.
    struct IkData : IKLookData {
        eIKGoal AvatarIKGoal{};
        eIKHint AvatarIKHint = eIKHint::LeftElbow; ///< unused by a goal
        eTypeIK TypeIK = eTypeIK::Basic;
        eTypeTransform TypeTransform{};

        IkData() = default;
        IkData(int i_LayerIndex, eIKGoal i_Goal, eIKHint i_Hint, Ref<SceneObject> i_Transform, eTypeIK i_TypeIK,
               eTypeTransform i_TypeTransform);

        void Apply(Animator& i_Animator) const;
        /// A hint by its layer and hint; a goal by its layer, goal and kind of transform.
        bool IsEquals(int i_LayerIndex, eIKGoal i_Goal, eIKHint i_Hint, eTypeIK i_TypeIK,
                      eTypeTransform i_TypeTransform) const;
    };

    Ref<Animator> m_Animator; ///< the one on this object, if still null when enabled
    /// Entries are only ever added, as tweens point into them; a template adds the hints, which then stay at their
    /// authored weights.
    std::deque<IkData> m_IKDatas;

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
    IkData* find(int i_LayerIndex, eIKGoal i_Goal, eTypeTransform i_Type);
    void ikPassCallback(int i_LayerIndex);

    IKLookData m_IKLookData;
};

} // namespace Cellblock
