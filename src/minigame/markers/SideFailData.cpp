/*
 * Opens the fail screen and times the owner's exit separately, so the exit does not depend on the
 * screen being found.
 */
#include "minigame/markers/SideFailData.h"

#include "engine/tween/Tweens.h"
#include "framework/screens/MenuManager.h"
#include "ui/screens/Screen_MiniGameYellowFailEffect.h"

namespace Cellblock {

void SideFailData::Announce(Component& i_Owner, Action i_Exit) const {
    MenuManagerBase& menus = MenuManager::Instance();
    menus.OpenMenuScreen("Screen_MiniGameYellowFailEffect");
    if (auto* screen = menus.GetMenuScreen<Screen_MiniGameYellowFailEffect>()) screen->Init(TimeFailUi, FailText);
    // This delay runs in game time, not in real time.
    Tweens::After(i_Owner, DelayToExit, std::move(i_Exit)).RealTime(false);
}

} // namespace Cellblock
