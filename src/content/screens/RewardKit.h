#pragma once

#include "content/kit/Widgets.h"

namespace Cellblock {

class ClaimPanel;
class FormattedText;
class PrizeProgression;

/// Dims the scene, with slowly turning rays behind a point that far above the centre. Returns the rays, to be tinted.
Image& AddRewardBackdrop(WidgetParent i_Parent, float i_Y);
/// A headline on a ribbon that pops in.
Label& AddRibbon(WidgetParent i_Parent, std::string i_Text, const Placement& i_Place, Color i_Color);
/// One burst over the whole parent whenever it is activated.
void AddConfetti(WidgetParent i_Parent);
/// A heap of coins, 560 x 420, in a group that is free for a transition.
SceneObject& AddCoinHeap(WidgetParent i_Parent, const Placement& i_Place);
/// A prize on its medallion, 620 across, with its name and percentage.
PrizeProgression& AddPrize(WidgetParent i_Parent, std::string i_Name, const Placement& i_Place);

/// Makes a claim panel of a label whose text is the pattern, and of the icon from which the coins leave.
ClaimPanel& AddClaimPanel(SceneObject& i_Object, Label* i_Amount, Image& i_Icon);

struct ClaimButtonParts {
    Engine::Button& Button;
    ClaimPanel& Panel;
};

/// A button that pops in, with an amount in its pattern and a coin after it.
ClaimButtonParts AddClaimButton(WidgetParent i_Parent, std::string i_Name, std::string i_Pattern,
                                const Placement& i_Place, eButtonLook i_Look);
/// An "x3" sticker on a button's corner.
FormattedText& AddMultiplierBadge(Button& i_Button);

} // namespace Cellblock
