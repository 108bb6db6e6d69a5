/*
 * Builds a level's screen: a joystick for walking, then a panel with a line of text for each of
 * three jobs, which are undressing, washing and dressing. The panels go into fields of the screen
 * component. The hands that show how to wash and dress also follow the level's progress event,
 * through showOnlyIn.
 */
#include "content/screens/levels/ChangeUpClothScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/chores/changeclothes/BathProgressBar.h"
#include "minigames/chores/changeclothes/Screen_ChangeUpCloth.h"

namespace Cellblock {
namespace {

using eStep = ChangeUpCloth::eStateProgression;

SceneObject& addStepPanel(SceneObject& i_Root, std::string i_Name, std::string i_Line) {
    SceneObject& panel = AddGroup(i_Root, std::move(i_Name)).Object();
    AddHintLine(panel, std::move(i_Line), At::Bottom(300));
    return panel;
}

/// The hand keeps out of the way while the player does what it shows.
void showOnlyIn(HintHand& io_Hand, eStep i_Step) {
    SceneObject& hand = io_Hand.Object();
    // The event has to reach the hand while it is switched off too, or the hand could not come
    // back when its step does. Until the first event it stays as it was built, switched on.
    ChangeUpCloth::OnStateProgressionUpdated.Subscribe(
        hand, [&hand, i_Step](ChangeUpCloth&, eStep i_Now) { hand.SetActive(i_Now == i_Step); });
}

} // namespace

void BuildChangeUpClothScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_ChangeUpCloth>(i_Object, {GameConstants::eMiniGameType::ChangeUpCloth});
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    screen.m_InputJoystick = AddJoystick(root).Object();
    screen.m_StartHint = AddMoveHint(root, "Drag to walk to the showers");

    screen.m_TakeOff = addStepPanel(root, "TakeOff", "Pull off jacket, T-shirt, jeans and shoes");
    // This hand is on the root, not in the TakeOff panel, so that it can go while the panel's text
    // stays.
    screen.m_ExtraHandTip = AddHand(root, eHandGesture::Drag, At::Centre(170, -70), {340, 100}).Object();

    screen.m_Bath = addStepPanel(root, "Bath", "Hold to hose him down!");
    ProgressBar& bar = AddJobBar(*screen.m_Bath, "BathProgress", "🧼", Palette::k_Water);
    bar.Object().Add<BathProgressBar>().m_ProgressBar = bar;
    showOnlyIn(AddHand(*screen.m_Bath, eHandGesture::Hold, At::Centre(0, -220)), eStep::WaitDownWaterGun);

    screen.m_HintDress = addStepPanel(root, "HintDress", "Drag the new suit onto him");
    showOnlyIn(AddHand(*screen.m_HintDress, eHandGesture::Drag, At::Centre(185, -100), {-370, 0}),
               eStep::WaitDownToDressTrigger);
}

} // namespace Cellblock
