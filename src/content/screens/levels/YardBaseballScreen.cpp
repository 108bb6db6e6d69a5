#include "content/screens/levels/YardBaseballScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/yard/baseball/BaseballUIRoot.h"
#include "minigames/yard/baseball/Screen_YardBaseball.h"
#include "ui/screens/MenuObject.h"

namespace Cellblock {
namespace {

constexpr Vec2 k_AimTravel{0, 380}; ///< the finger drags up under the reticle

/// The batting: a touch area with its reticle, a card that explains the targets, and a line while aiming.
BaseballUIRoot& addBatting(SceneObject& i_Root) {
    SceneObject& group = AddGroup(i_Root, "Batting").Object();
    auto& ui = group.Add<BaseballUIRoot>();
    MenuObject& root = AddPanel(group, "BattingRoot");
    ui.m_Root = root;
    ui.m_BaseballAim = AddBaseballArea(root.Object()).m_BaseballAim;
    AddGestureHint(root, "AimHint", "Hold to aim, let go to swing", eHandGesture::Drag, At::Bottom(300), k_AimTravel)
        .Object()
        .SetLocalScale(Vec3(0.8f));
    const auto card = AddInfoPanel(root, "⚾", "Knock down the rivals 🎯\nNever the guard or your pal!",
                                   eHandGesture::Drag, k_AimTravel);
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

} // namespace Cellblock
