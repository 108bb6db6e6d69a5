#include "content/screens/levels/YardBaseballScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/yard/baseball/BaseballUIRoot.h"
#include "minigames/yard/baseball/Screen_YardBaseball.h"
#include "minigames/yard/baseball/Screen_YardBaseballV2.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

constexpr Vec2 k_AimTravel{0, 380}; ///< the finger drags up under the reticle
constexpr Vec2 k_CardTravel{0, 110}; ///< the same within the card's picture, clear of its text

constexpr const char* k_TargetsText = "Knock down the rivals 🎯\nNever the guard or your pal!";

/// A reminder beside the batter, clear of his head, from the first pitch on; the card says the same until then.
void addAimLine(WidgetParent i_Parent) {
    SceneObject& line = AddGestureHint(i_Parent, "AimHint", "Hold to aim, let go to swing", eHandGesture::Drag,
                                       At::Bottom(240, 225), k_AimTravel)
                            .Object();
    line.SetLocalScale(Vec3(0.65f));
    line.SetActive(false);
    Baseball::OnStateProgressionUpdated.Subscribe(line, [&line](Baseball&, Baseball::eStateProgression i_Step) {
        if (i_Step == Baseball::eStateProgression::AnimationToAim) line.SetActive(true);
        if (i_Step == Baseball::eStateProgression::StartHint) line.SetActive(false);
    });
}

/// The batting: a touch area with its reticle, a card that explains the targets, and a line while aiming.
BaseballUIRoot& addBatting(SceneObject& i_Root) {
    SceneObject& group = AddGroup(i_Root, "Batting").Object();
    auto& ui = group.Add<BaseballUIRoot>();
    MenuObject& root = AddPanel(group, "BattingRoot");
    ui.m_Root = root;
    ui.m_BaseballAim = AddBaseballArea(root.Object()).m_BaseballAim;
    addAimLine(root);
    const auto card = AddInfoPanel(root, "⚾", k_TargetsText, eHandGesture::Drag, k_CardTravel);
    ui.m_StartHint = {card.Root, card.Button};
    return ui;
}

} // namespace

void BuildYardBaseballScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_YardBaseball>(i_Object, {GameConstants::eMiniGameType::YardBaseball});
    SceneObject& root = *screen.m_Root;
    MenuObject& walk = AddPanel(root, "Walk");
    AddJoystick(walk.Object());
    screen.m_JoystickInput = walk.Object();
    screen.m_BaseballUIRoot = addBatting(root);
    screen.m_StartHint = AddMoveHint(root, "Walk to the plate");
}

void BuildYardBaseballV2Screen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_YardBaseballV2>(i_Object);
    SceneObject& root = *screen.m_Root;
    screen.m_BaseballAim = AddBaseballArea(root).m_BaseballAim;
    addAimLine(root);
    const auto card = AddInfoPanel(root, "⚾", k_TargetsText, eHandGesture::Drag, k_CardTravel);
    screen.m_AimHintData = {card.Root, card.Button};
}

} // namespace Cellblock
