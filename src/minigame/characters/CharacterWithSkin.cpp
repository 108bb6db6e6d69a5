/*
 * Dresses a character at random from its list when it is enabled, after taking the player's
 * present outfit off that list.
 */
#include "minigame/characters/CharacterWithSkin.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"

#include <algorithm>

namespace Cellblock {

void WearOneOf(CharacterBase& io_Character, const std::vector<std::string>& i_SkinNames) {
    if (!i_SkinNames.empty()) io_Character.SetSkin(i_SkinNames[size_t(Random::Range(0, int(i_SkinNames.size())))]);
}

void CharacterWithSkin::OnEnable() {
    CharacterController::OnEnable();
    if (m_RemovePlayerName) {
        const auto players = std::ranges::find(m_SkinNames, GameConfig::Instance().Settings.Skin.PlayerSkinName());
        // Changes the stored list for good. If it held only this name, it is now empty and the
        // character keeps what it wears.
        if (players != m_SkinNames.end()) m_SkinNames.erase(players);
    }
    WearOneOf(*m_Character, m_SkinNames);
}

} // namespace Cellblock
