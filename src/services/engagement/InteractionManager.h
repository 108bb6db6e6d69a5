#pragma once

#include "framework/Game.h"
#include "services/engagement/RateUsPopUp.h"

#include <vector>

namespace Cellblock {

/// Holds the popups that ask the player's opinion.
class InteractionManager final : public Component {
public:
    Ref<RateUsPopUp> RateUsPopup;
    RateUsPopupSchema SelectedSchema;

    // The developer's controls of the popup; the game does not call them.
    void ShowRateUsPopup() const;
    void CloseRateUsPopup() const;

private:
    /// The popup's looks, none without a popup.
    std::vector<RateUsPopupSchema> getSchemas() const;
    /// Hands the chosen look to the popup.
    void onSelectedSchema() const;
};

} // namespace Cellblock
