/*
 * Ties the game's reset signal to the removal of the children, through one subscription that lasts
 * until the component is destroyed.
 */
#include "minigame/world/ClearInRestart.h"

#include "framework/core/GameManagerBase.h"
#include "minigame/world/ExtensionMethodsV2.h"

namespace Cellblock {

void ClearInRestart::OnStart() {
    ListenUntilDestroyed(GameManagerBase::OnGameReset, &ClearInRestart::gameResetCallback);
}

void ClearInRestart::gameResetCallback() {
    ExtensionMethodsV2::RemoveAllChild(Object());
}

} // namespace Cellblock
