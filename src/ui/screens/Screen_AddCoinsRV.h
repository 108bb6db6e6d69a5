/*
 * Declares a screen that pays a set number of coins for a video, or closes unpaid when the player
 * declines.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/Screen_MiniGameBase.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Cellblock {

class ClaimPanel;

/// Offers coins for a video. Call `SetData`, then `Open`.
class Screen_AddCoinsRV final : public Screen_MiniGameBase {
public:
    Ref<Label> m_Title;
    Ref<Button> m_Claim;
    Ref<Button> m_NoThanks;
    Ref<ClaimPanel> m_Panel;

    void SetData(std::string i_Title, int i_CoinsAmount, GameConstants::eRVPlacement i_RVPlacement);
    void Open() override;

protected:
    void OnEnable() override;

private:
    void downClaim();
    void downNoThanks();

    // True while a press may still settle the offer; raised by `Open`, and taken by the first
    // press of either button.
    bool m_ClaimWorks = false;
    int m_CoinsAmount = 0;
    GameConstants::eRVPlacement m_RVPlacement{};
    Tween m_LateButton;
};

} // namespace Cellblock
