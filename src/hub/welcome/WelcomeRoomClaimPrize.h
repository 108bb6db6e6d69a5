#pragma once

#include "framework/Game.h"
#include "framework/config/DayRewardsData.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Cellblock {

class FirstEnterToRoom;
class MenuObject;
class PopupYesNo;

/// The banner that offers prizes which were earned but not taken: one for a video, several in the vault.
class WelcomeRoomClaimPrize final : public Component {
public:
    Ref<SceneObject> m_Root;
    Ref<Label> m_CountText;
    float m_DelayToStartStashAnimation = 0.35f; ///< seconds
    Ref<SceneObject> m_ClaimOne, m_ClaimFew;
    Ref<Button> m_ClaimOneButton, m_ClaimFewButton;
    Ref<PopupYesNo> m_PopupRV;
    Ref<MenuObject> m_SimpleRoot; ///< hidden while the popup is open

    bool IsCanShow() const { return m_IsCanShow; }
    void SetIsCanShow(bool i_IsCanShow);

protected:
    void OnEnable() override;

private:
    void refresh();
    void firstEnterCallback(FirstEnterToRoom& i_Sender, bool i_IsShown);
    void claimOneCallback();
    void claimFewCallback();

    bool m_IsCanShow = true;
    bool m_IsFirstRoom = false;
    const DayRewardsData::DayRewardData* m_Reward = nullptr; ///< in the configuration
};

} // namespace Cellblock
