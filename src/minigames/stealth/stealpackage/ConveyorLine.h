#pragma once

#include "framework/Game.h"

namespace Cellblock {

class ConveyorController;
class ConveyorLineFinish;

/// One belt: its root moves forward for ever, and packages are laid on it at equal spacing once their slot has moved
/// past the start.
class ConveyorLine final : public Component {
public:
    Ref<Cellblock::ConveyorLineFinish> ConveyorLineFinish;
    Ref<SceneObject> m_RootMove; ///< every package is its child
    Ref<SceneObject> m_Start;
    Ref<SceneObject> m_Finish;
    float m_DeltaSpawn = 0; ///< metres between packages; must be above 0
    float m_Velocity = 1.5f; ///< metres a second
    Ref<Cellblock::ConveyorController> m_ConveyorController;
    Vec3 m_SpawnPosition; ///< the next free slot, in the belt root's space

    /// Whether the next slot has moved past the start.
    bool m_IsCanSpawn() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void spawn(bool i_IsInit);
};

} // namespace Cellblock
