#include "content/screens/levels/AssassinInHallwayScreen.h"

#include "content/screens/LevelScreenKit.h"
#include "minigames/stealth/assassininhallway/MiniGameAssassinInHallway.h"
#include "minigames/stealth/assassininhallway/Screen_AssassinInHallway.h"

namespace Cellblock {

void BuildAssassinInHallwayScreen(SceneObject& i_Object) {
    auto& screen =
        AddLevelScreen<Screen_AssassinInHallway>(i_Object, {GameConstants::eMiniGameType::AssassinInHallway});
    SceneObject& stick = AddJoystick(*screen.m_Root).Object();
    screen.m_StartHint = AddMoveHint(*screen.m_Root, "Get the snitch, avoid the red");

    // The finger is still down at either ending, and its stick would cover the act.
    MiniGameAssassinInHallway::OnPlayerWin.Subscribe(stick, [&stick] { stick.SetActive(false); });
    MiniGameAssassinInHallway::OnPlayerFail.Subscribe(stick, [&stick] { stick.SetActive(false); });
    Screen_MiniGameBase::OnHintClosed.Subscribe(stick, [&stick] { stick.SetActive(true); });
}

} // namespace Cellblock
