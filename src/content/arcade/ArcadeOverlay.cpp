#include "content/arcade/ArcadeOverlay.h"

#include "content/kit/Placement.h"
#include "content/kit/Transitions.h"
#include "content/kit/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hub/arcade/ArcadeScreen.h"
#include "ui/input/ButtonJoystickSimple.h"

namespace Cellblock {

ArcadeScreen& AddArcadeOverlay(SceneObject& i_Screen) {
    SceneObject& root = AddGroup(i_Screen, "ArcadeOverlay").Object();
    // At the cabinet a tap is a tap anywhere: the cell's stick, beneath, would ring each one as a step to walk.
    AddTouchArea(root, "ArcadeTouch").Object().Add<ButtonJoystickSimple>();
    SceneObject& menu = AddGroup(root, "Menu").Object();
    const auto addUnseenButton = [&](std::string i_Name) -> Button& {
        return AddGroup(menu, std::move(i_Name), At::Centre()).Object().Add<Button>();
    };

    auto& overlay = root.Add<ArcadeScreen>();
    overlay.Root = AddFadeIn(root);
    overlay.m_Menu = AddFadeIn(menu);
    overlay.m_Gameplay = AddGroup(root, "Gameplay").Object();
    overlay.m_ExitButton = addUnseenButton("OverlayExit");
    overlay.m_PlayRVButton = addUnseenButton("OverlayPlayVideo");
    overlay.m_PlayCoinButton = addUnseenButton("OverlayPlayCoins");
    root.SetActive(false);
    return overlay;
}

} // namespace Cellblock
