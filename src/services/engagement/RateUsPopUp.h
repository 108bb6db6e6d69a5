#pragma once

#include "engine/ui/Sprite.h"
#include "framework/Game.h"
#include "services/settings/RateUsEditor.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Cellblock {

/// One look of the rate-us popup.
struct RateUsPopupSchema {
    Sprite PanelBg, TitleBg, StarOn, StarOff, YesButtonBg;
    Color TitleTextColor, YesButtonTextColor;
};

/// Asks for one to five stars: once on each listed level, and never again after a Yes or a No.
class RateUsPopUp final : public Component {
public:
    Ref<Button> ButtonLater, ButtonNo, ButtonYes;
    Ref<SceneObject> CanvasRoot; ///< active while the popup shows
    std::vector<RateUsPopupSchema> Schemas; ///< the looks to choose from
    RateUsPopupSchema SelectedSchema; ///< a star counts as lit when it shows this look's `StarOn`
    bool StarsOnByDefault = false;
    std::vector<Ref<Image>> Stars;
    std::vector<Ref<Button>> StarsButtons; ///< the only children of their parent, in the order of `Stars`

    /// Whether it was shown. The level is used up even if the player puts the answer off.
    bool TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode);
    void ShowRateUs();
    void CloseRateUs();

    /// A new look was chosen; the popup takes it as it next shows.
    void OnSelectedSchema() {}

    int NumberOfStars() const;
    bool IsFiveStars() const;

    /// Every level on which it was shown, each between two underscores. Stored.
    std::string RateUsLevelsBlackList() const;
    /// Stored.
    bool IsAllowedToShow() const;

protected:
    void OnEnable() override;

private:
    void ButtonLaterOnClick();
    void ButtonNoOnClick();
    void ButtonYesOnClick();
    void StarButtonOnClick(const Button& i_Button);
    int countStars(Sprite i_Sprite) const;

    bool m_IsShownRateUs = false; ///< by the last offer
};

} // namespace Cellblock
