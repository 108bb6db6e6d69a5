#pragma once

#include "engine/tween/Tween.h"
#include "framework/Game.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace Engine

namespace Cellblock {

/// Animates a widget in and out, in real time. Its screen plays the hide animation as it closes.
class MenuObject final : public Component {
public:
    struct AnimationData {
        enum class eType { Fade, MoveAnchor, Scale, EnableGO, DisableGO };

        eType Type = eType::Fade;
        float Time = 0.2f; ///< seconds
        float Delay = 0; ///< seconds
        eEase Ease = eEase::Linear;
        Vec2 Position{0}; ///< the anchored position that `MoveAnchor` comes from or goes to
        Ref<SceneObject> Target; ///< what `EnableGO` and `DisableGO` switch

        bool IsEnableDisableGO() const { return Type == eType::EnableGO || Type == eType::DisableGO; }
    };

    bool m_ShowAnimationOnEnable = true;
    AnimationData m_ShowAnimation;
    AnimationData m_HideAnimation;

    /// The action runs when the tween ends, and so never for an animation that makes none.
    void StartShowAnimation(Action i_OnComplete = {});
    void StartHideAnimation(Action i_OnComplete = {});
    /// From its start the widget takes no presses.
    void StartHideAnimationAndDisable();

    float FullTimeShow() const { return m_ShowAnimation.Time + m_ShowAnimation.Delay; }
    float FullTimeHide() const { return m_HideAnimation.Time + m_HideAnimation.Delay; }

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    /// The widget as it was before its first animation.
    struct DefaultData {
        Ref<CanvasGroup> Group;
        Ref<Graphic> Picture;
        Ref<Graphic> Text;
        Ref<RectTransform> Rectangle;
        float Alpha = 1;
        Vec2 Position{0};
        Vec3 Scale{1};
        bool BlocksRaycasts = true;
    };

    void startAnimation(bool i_IsShow, Action i_OnComplete);
    void takePresses();
    void captureDefaults();
    void restoreDefaults();
    Tween makeTween(bool i_IsShow, const AnimationData& i_Data);

    Tween m_Tween;
    std::optional<DefaultData> m_DefaultData;
};

} // namespace Cellblock
