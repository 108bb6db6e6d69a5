#pragma once

#include "minigames/stealth/assassininhallway/CharacterAssassinInHallwayBase.h"

#include <vector>

namespace Cellblock {

/// A bystander, in one of a list of outfits.
class CharacterAssassinInHallwayVictimGroup final : public CharacterAssassinInHallwayBase {
public:
    std::vector<std::string> m_SkinNames;

    void SkinUpdated() override;

protected:
    void OnEnable() override;
};

} // namespace Cellblock
