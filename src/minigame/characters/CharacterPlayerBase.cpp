/*
 * Chooses the player's outfit and keeps the buff level shown on the skin.
 */
#include "minigame/characters/CharacterPlayerBase.h"

#include "framework/config/GameConfig.h"
#include "framework/config/SettingsData.h"
#include "minigame/characters/SkinBase.h"

namespace Cellblock {

// A name set on the component wins over the extra skins, and those over the player's setting.
void CharacterPlayerBase::UpdateSkin() {
    if (!m_SkinName.empty())
        m_Character->SetSkin(m_SkinName);
    else if (m_PlayerExtraSkins.IsWork)
        m_Character->SetSkin(m_PlayerExtraSkins.GetSkinName());
    else
        m_Character->SetSkin(GameConfig::Instance().Settings.Skin.PlayerSkinName());
}

void CharacterPlayerBase::SkinUpdated() {
    CharacterController::SkinUpdated();
    // The level is set on the skin itself, so a new one needs it again.
    applyBuffLevel();
}

void CharacterPlayerBase::OnEnable() {
    CharacterController::OnEnable();
    // The skin change leads back to SkinUpdated, which applies the buff; without it the buff is
    // applied here.
    if (m_AutoUpdateSkin)
        UpdateSkin();
    else
        applyBuffLevel();
}

void CharacterPlayerBase::applyBuffLevel() {
    // Progress is scaled by 100, so 0.25 becomes 25.
    if (m_AutoSetBuffLevel && Skin())
        Skin()->SetBuff(GameConfig::Instance().Settings.Buff.LevelProgression() * 100, -1);
}

} // namespace Cellblock
