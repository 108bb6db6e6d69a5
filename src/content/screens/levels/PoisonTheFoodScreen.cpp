/*
 * Builds the screen of the serving counter: a touch area, a line of advice, a card for a wrong
 * poisoning and two tutorials. The card and the tutorials are handed to Screen_PoisonTheFood. The
 * advice looks after itself: a small component checks the running level at each update and
 * switches the line to match.
 */
#include "content/screens/levels/PoisonTheFoodScreen.h"

#include "content/kit/HintHand.h"
#include "content/kit/Widgets.h"
#include "content/screens/LevelScreenKit.h"
#include "content/screens/TouchAreas.h"
#include "minigames/chores/poisonfood/Screen_PoisonTheFood.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

/// Shows its line of advice while someone waits at the counter.
class ServeHint final : public Component {
public:
    Ref<SceneObject> m_Line;

protected:
    void OnUpdate() override {
        // Looked up afresh at each update, so the line also goes when there is no level. It needs
        // the serving step and a current character together, and so is hidden between two
        // prisoners.
        const PoisonTheFood* part = Scene::Find<PoisonTheFood>();
        m_Line->SetActive(part && part->StateProgression() == PoisonTheFood::eStateProgression::MiniGame &&
                          part->m_CharactersData.CurrentCharacter);
    }
};

void addServeHint(SceneObject& i_Root) {
    SceneObject& hint = AddGroup(i_Root, "ServeHint").Object();
    // The component sits on the group and switches the child: on the line itself it would get no
    // more updates once it had hidden it.
    auto& follower = hint.Add<ServeHint>();
    follower.m_Line = AddGroup(hint, "Line").Object();
    AddHintLine(*follower.m_Line, "Tap what his bubble shows, then NEXT", At::Top(330));
    follower.m_Line->SetActive(false);
}

/// Says what went wrong, over the scene.
SceneObject& addWrongPoison(SceneObject& i_Root) {
    MenuObject& panel = AddPanel(i_Root, "WrongPoison");
    Image& card = AddCard(panel, "Card", At::Top(420).Sized(900, 260));
    AddIcon(card, "💊", At::Left(130).Sized(150));
    AddText(card, "The pills were for Big Tony alone!", At::Left(250).Sized(600, 200), 58).m_Style.Align =
        eTextAlign::Left;
    return panel.Object();
}

} // namespace

void BuildPoisonTheFoodScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_PoisonTheFood>(i_Object);
    SceneObject& root = *screen.m_Root;
    AddTouchArea(root);
    addServeHint(root);
    screen.m_WrongPoison = addWrongPoison(root);
    screen.m_TutorialFood = AddInfoPanel(root, "🍲", "Give each prisoner what his bubble shows, then press NEXT.",
                                         eHandGesture::Tap, {0, 0});
    screen.m_TutorialPoison =
        AddInfoPanel(root, "💊", "Big Tony is third in line. Tap the sleeping pills to pour them over his dish!");
}

} // namespace Cellblock
