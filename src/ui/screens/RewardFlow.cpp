/*
 * Reads reward amounts and the decline delay from the menu configuration at each call, and reveals
 * objects late.
 */
#include "ui/screens/RewardFlow.h"

#include "framework/config/GameConfig.h"
#include "framework/config/MenuVariablesEditor.h"

namespace Cellblock {

int CoinsAmountSimple() {
    return GameConfig::Instance().Menus.LevelComplete.AddCoins;
}

int CoinsRVMult() {
    return GameConfig::Instance().Menus.LevelComplete.RVMult;
}

int CoinsAmountRV() {
    // With 20 coins and a multiplier of 3 this gives 60.
    return CoinsAmountSimple() * CoinsRVMult();
}

float TimeToShowNoThanks() {
    return GameConfig::Instance().Menus.TimeToShowNoThanks;
}

Routine ActivateAfter(Ref<SceneObject> i_Object, float i_Seconds) {
    // Zero or less does not suspend the routine at all.
    if (i_Seconds > 0) co_await Seconds{i_Seconds};
    i_Object->SetActive(true);
}

} // namespace Cellblock
