#include "minigame/characters/CharacterWithSkin.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"

#include <algorithm>

namespace Cellblock {

void CharacterWithSkin::OnEnable() {
    CharacterController::OnEnable();
    if (m_RemovePlayerName) {
        const auto players = std::ranges::find(m_SkinNames, GameConfig::Instance().Settings.Skin.PlayerSkinName());
        if (players != m_SkinNames.end()) m_SkinNames.erase(players);
    }
    if (!m_SkinNames.empty()) m_Character->SetSkin(m_SkinNames[size_t(Random::Range(0, int(m_SkinNames.size())))]);
}

} // namespace Cellblock
