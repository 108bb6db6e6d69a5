/*
 * Finds the day's outfit among the variants and gives the first match's target name, or the
 * default if there is none.
 */
#include "minigame/characters/PlayerExtraSkinsData.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"

#include <algorithm>

namespace Cellblock {

const std::string& PlayerExtraSkinsData::GetSkinName() const {
    const std::string& outfit = GameConfig::Instance().Settings.Skin.PlayerSkinName();
    const auto variant = std::ranges::find(m_SkinNameDatas, outfit, &PlayerSkinData::OriginalSkinName);
    // Refers into this struct, so the result must not outlive it.
    return variant != m_SkinNameDatas.end() ? variant->TargetSkinName : m_DefaultSkinName;
}

} // namespace Cellblock
