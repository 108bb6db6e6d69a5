#pragma once

#include "minigame/characters/CharacterController.h"
#include "minigame/characters/PlayerExtraSkinsData.h"

namespace Cellblock {

/// Any figure that stands for the player: it wears the day's outfit and the muscles earned in the gym.
class CharacterPlayerBase : public CharacterController {
public:
    static constexpr const char* k_Walk = "Walk";

    bool m_AutoUpdateSkin = true; ///< dresses when enabled
    PlayerExtraSkinsData m_PlayerExtraSkins;
    bool m_AutoSetBuffLevel = true;
    std::string m_SkinName; ///< when not empty, worn in place of the day's outfit

    virtual void UpdateSkin();
    /// Goes back to the day's outfit.
    void clearSkin() { m_SkinName.clear(); }
    void SkinUpdated() override;

protected:
    void OnEnable() override;

private:
    void applyBuffLevel();
};

} // namespace Cellblock
