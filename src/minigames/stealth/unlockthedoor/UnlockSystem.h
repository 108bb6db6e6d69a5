#pragma once

#include "minigames/stealth/unlockthedoor/Profile.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Cellblock {

class KeyCube;
class OpenCylindre;

/// One lock: a row of pins over a sliding key. Each time it appears its teeth are drawn anew and its pins are cut to
/// fit a run of them. Its first child is the plug, which takes the pins' tops with it as the lock opens.
class UnlockSystem final : public Component {
public:
    struct OpenCylindresData {
        Ref<SceneObject> Root;
        Ref<SceneObject> WinPosition; ///< a child of the root, where the middle sections of set pins start
        Ref<SceneObject> WinTrigger; ///< the shear line
        std::vector<Ref<OpenCylindre>> Cylindres;

        void UpdateCylindreState(bool i_IsWork) const;
    };

    /// The key travels along its parent's x, between where it starts and the authored limit.
    struct KeyData {
        Ref<SceneObject> Key;
        float MaxPositionX = -0.774f;
        float MinPositionX = 0;
    };

    /// The keyway's floor, for pins with no tooth beneath them.
    struct BaseMovePathData {
        Ref<SceneObject> Root;
        Profile Points;
    };

    static constexpr const char* k_Unlock = "Unlock";

    Event<UnlockSystem&> OnUnlockCompleted;

    OpenCylindresData m_OpenCylindresData;
    KeyData m_KeyData;
    BaseMovePathData m_BaseMovePath;
    std::vector<Ref<KeyCube>> m_KeyCubes; ///< by rising x, at the pitch of the pins
    Ref<Animator> m_MainAnimator;

    /// Whether it reacts to the key.
    bool IsWork() const { return m_IsWork; }
    void SetIsWork(bool i_IsWork);

    void MoveKey(float i_MoveX);
    /// For the event that ends the "Unlock" clip.
    void UnlockCompletedCallback() { OnUnlockCompleted.Raise(*this); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SetIsWork(false); }

private:
    void cutPins();
    void step();
    Vec3 restingPlace(Vec3 i_Pin) const;
    void open();

    bool m_IsWork = false;
    float m_WinTime = 0; ///< seconds for which every pin has been set
};

} // namespace Cellblock
