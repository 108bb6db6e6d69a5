#pragma once

#include "minigame/characters/CharacterController.h"

#include <vector>

namespace Cellblock {

/// Puts on an outfit drawn from the list; an empty list changes nothing.
void WearOneOf(CharacterBase& io_Character, const std::vector<std::string>& i_SkinNames);

/// Someone other than the player, who puts on one of a list of outfits each time they are enabled.
class CharacterWithSkin : public CharacterController {
public:
    std::vector<std::string> m_SkinNames;
    bool m_RemovePlayerName = true; ///< never dresses like the player

protected:
    void OnEnable() override;
};

} // namespace Cellblock
