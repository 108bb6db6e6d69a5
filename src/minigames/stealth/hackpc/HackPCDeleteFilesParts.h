#pragma once

#include "minigames/stealth/hackpc/DragGameArea.h"

#include <vector>

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Cellblock {

/// A file's icon on the desktop, marked or not for deletion.
class DragGameObjectFile final : public DragGameObjectBase {
public:
    float TimeRemove = 1; ///< seconds of the flight into the trash
    Ref<SceneObject> m_Simple; ///< the plain look
    Ref<SceneObject> m_NeedToRemove; ///< the marked look

    bool IsNeedToDelete() const;
    void Init(bool i_IsNeedToDelete);
    /// Flies to the point, shrinking away, and then hides.
    void StartRemoveAnimation(Vec3 i_Position);
};

/// The desktop's trash, which knows what lies over it.
class HackPCDeleteFilesTrash final : public Component {
public:
    static constexpr std::string_view k_Open = "Open"; ///< the animator's bool

    Ref<SceneObject> m_DeletePosition; ///< where files fly to
    Ref<Engine::Animator> m_Animator;
    std::vector<Ref<Engine::Collider>> m_TriggerColliders; ///< now within its trigger

    /// That of the point, or else of the trash.
    Vec3 DeletePosition() const;
    bool IsHaveTrigger(const Engine::Collider& i_Collider) const;
    /// Opens the lid for the seconds, while the trash is active.
    void StartOpenAnimation(float i_Time);

protected:
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;

private:
    Routine open(float i_Time);

    RoutineHandle m_Opening;
};

} // namespace Cellblock
