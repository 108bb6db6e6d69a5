#pragma once

#include "framework/Game.h"

#include <vector>

namespace Cellblock {

class HitMasterEnemy;

/// A volume before the camera that finds the nearest living thug inside it, for the view to turn to.
class HitMasterCameraEnemyTrigger final : public Component {
public:
    struct EnemyData {
        Ref<HitMasterEnemy> Enemy;
        int TriggerCount = 0; ///< his colliders inside
    };

    /// Null while no living thug is inside.
    Ref<HitMasterEnemy> CurrentEnemy;

protected:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& i_Other) override { count(i_Other, 1); }
    void OnTriggerExit(Collider& i_Other) override { count(i_Other, -1); }

private:
    void count(Collider& i_Other, int i_Change);

    std::vector<EnemyData> m_Enemies; ///< everyone ever seen, in the order of first entry
};

} // namespace Cellblock
