/*
 * Hangs the camera rig and one named child for each helper component under the root, then adds the
 * splash screen. The splash manager is the only one stored in `io_Managers`; the other components
 * are simply left in the scene.
 */
#include "content/boot/Stage.h"

#include "content/boot/Splash.h"
#include "content/kit/Cameras.h"
#include "framework/core/Managers.h"
#include "minigame/core/CultureHelperManager.h"
#include "minigame/core/HapticSpawnManager.h"
#include "minigame/core/MiniGamesController.h"
#include "minigame/core/ShadowDistanceManager.h"
#include "minigame/core/SplashScreenManager.h"
#include "minigame/world/FirstSceneOptimize.h"

namespace Cellblock {

void AddStage(SceneObject& i_Root, Managers& io_Managers) {
    AddCameraRig(i_Root);
    i_Root.AddChild("Mini Games").Add<MiniGamesController>();
    i_Root.AddChild("Haptic Cues").Add<HapticSpawnManager>();
    i_Root.AddChild("Shadows").Add<ShadowDistanceManager>();
    i_Root.AddChild("Culture").Add<CultureHelperManager>();
    i_Root.AddChild("First Scene").Add<FirstSceneOptimize>();
    io_Managers.SplashScreen = AddSplash(i_Root);
}

} // namespace Cellblock
