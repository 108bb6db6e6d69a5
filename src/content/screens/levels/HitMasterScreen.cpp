#include "content/screens/levels/HitMasterScreen.h"

#include "content/kit/HintHand.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/stealth/hitmaster/Screen_HitMaster.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {

void BuildHitMasterScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_HitMaster>(i_Object, {GameConstants::eMiniGameType::Day05HitMaster});
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    screen.m_Tutorial = AddInfoPanel(root, "🔪", "Tap the thugs to throw knives.\nOne in the head drops them!",
                                     eHandGesture::TapFast, {0, 0});
    // Lower than usual, clear of the thugs that it is about.
    RectTransform& card = RectTransform::Of(screen.m_Tutorial.Root->Object());
    card.SetAnchoredPosition(card.AnchoredPosition() + Vec2(0, -170));
}

} // namespace Cellblock
