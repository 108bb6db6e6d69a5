/*
 * Prepares and checks the configuration, then assembles the boot scene. The managers are made
 * first, because the services and the stage are given them.
 */
#include "content/Boot.h"

#include "content/boot/FrameworkManagers.h"
#include "content/boot/Hud.h"
#include "content/boot/Services.h"
#include "content/boot/Stage.h"
#include "content/levels/Levels.h"
#include "content/screens/Screens.h"
#include "framework/config/ConfigCheck.h"
#include "framework/config/GameConfig.h"
#include "framework/config/PrefabsData.h"

namespace Cellblock {

void LoadConfiguration(const Action& i_Amend) {
    GameConfig& config = GameConfig::Instance();
    // Must be read before the templates are added: an empty list is what marks the first load.
    const bool isFirstLoad = config.Prefabs.MiniGames.m_MiniGames.empty();
    AddLevelTemplates(config.Prefabs);
    LoadServiceSettings();
    if (isFirstLoad) CheckLevels(config); // the day table as shipped, before a test puts in its own
    if (i_Amend) i_Amend();
    // Runs on every load, and after the amendment, so that the caller's changes are checked too.
    CheckGameConfig(config);
}

void BuildBootScene(SceneObject& i_Root) {
    Managers& managers = AddFrameworkManagers(i_Root);
    AddServices(i_Root, managers);
    AddStage(i_Root, managers);
    AddHud(i_Root);
    AddScreens(i_Root);
}

} // namespace Cellblock
