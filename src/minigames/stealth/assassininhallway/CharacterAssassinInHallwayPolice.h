#pragma once

#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayBase.h"

#include <vector>

namespace Engine {
class NavAgent;
} // namespace Engine

namespace Cellblock {

/// An officer, who stands at his post or paces from one side of the hallway to the other.
class CharacterAssassinInHallwayPolice final : public CharacterAssassinInHallwayBase {
public:
    bool m_IsCanMove = false;
    std::vector<Ref<SceneObject>> m_MovePoints; ///< each leg crosses world x = 0, so he needs some on both sides
    Ref<NavAgent> m_Agent;
    std::string m_SkinName;

    void SkinUpdated() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void startScreamToPlayer(SceneObject& i_Player) override;

private:
    void startLeg();
};

} // namespace Cellblock
