/*
 * Sets up the smoking mission's screen as three stages under one root: a walk with a joystick, a
 * hint to dismiss, and the hold-to-smoke play with its progress bar. Each stage is handed to
 * Screen_DangerousSmoking as a separate part, so that it can be shown on its own.
 */
#include "content/screens/DangerousSmokingScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/chores/smoking/Screen_DangerousSmoking.h"
#include "minigames/chores/smoking/SmokeProgress.h"
#include "ui/screens/ProgressBar.h"

namespace Cellblock {

void BuildDangerousSmokingScreen(SceneObject& i_Object) {
    auto& screen = AddLevelScreen<Screen_DangerousSmoking>(i_Object, {GameConstants::eMiniGameType::DangerousSmoking});
    SceneObject& root = *screen.m_Root;
    screen.m_Walk = AddPanel(root, "Walk");
    AddJoystick(screen.m_Walk->Object());
    screen.m_StartHint = AddMoveHint(root, "Drag to sneak off for a smoke");

    const auto hint = AddInfoPanel(root, "🚬", "Hold to smoke. Let go when the guard looks!", eHandGesture::Hold);
    screen.m_SmokingHint = hint.Root;
    // The hint's button reports to the screen, which owns the step that follows.
    hint.Button->OnClick.Subscribe(screen, &Screen_DangerousSmoking::DownSmokingHint);

    MenuObject& gameplay = AddPanel(root, "SmokingGameplay");
    AddTouchArea(gameplay.Object());
    AddHintLine(gameplay, "Hold to smoke, let go to hide", At::Bottom(260));
    ProgressBar& bar = AddBar(gameplay, "SmokeProgress", At::Top(310, 30).Sized(720, 76));
    AddIcon(bar, "🚬", At::Left(-40, 20).Sized(130));
    bar.Object().Add<SmokeProgress>().m_ProgressBar = bar;
    screen.m_SmokingGameplay = gameplay;
}

} // namespace Cellblock
