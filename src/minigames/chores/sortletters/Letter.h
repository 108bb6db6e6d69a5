#pragma once

#include "framework/Game.h"

namespace Engine {
class Animator;
class MeshRenderer;
class Texture;
} // namespace Engine

namespace Cellblock {

class TrailAnimator;

/// One letter of the mail pile: clean, or marked in red for the shredder. It leaves a trail as it flies, and shakes
/// when it is sent the wrong way.
class Letter final : public Component {
public:
    static constexpr const char* k_Error = "Error"; ///< the animator's trigger

    struct MainGraphicData {
        Ref<Engine::MeshRenderer> m_MeshRenderer;
        std::vector<std::shared_ptr<Engine::Texture>> m_Textures; ///< of clean letters, one drawn at random
        std::shared_ptr<Engine::Texture> m_NeedToDeleteLetter; ///< of a red letter
    };
    struct RedMarkData {
        Ref<SceneObject> Root;
        float m_PosX = 0, m_PosZ = 0; ///< metres either way of its local place, drawn at creation
    };

    Ref<TrailAnimator> LeftTrail;
    Ref<TrailAnimator> RightTrail;
    Ref<SceneObject> m_Height; ///< marks the letter's top
    MainGraphicData m_MainGraphicData;
    RedMarkData m_RedMarkData;
    Ref<Engine::Animator> m_Animator;

    /// Metres from the letter's own place up to its top; 0.01 without a mark.
    float Height() const;
    bool IsRedMark() const { return m_IsRed; }
    /// Also gives it the look of its kind.
    void SetIsRedMark(bool i_IsRed);
    void StartErrorAnimation();
    /// Both trails, with or without their fade.
    void HideTrails(bool i_IsAnimation);

protected:
    void OnCreate() override;

private:
    bool m_IsRed = false;
};

} // namespace Cellblock
