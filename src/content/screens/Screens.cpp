#include "content/screens/Screens.h"

#include "content/boot/ScreenCanvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/MenuScreensRefs.h"

namespace Cellblock {

namespace {

struct ScreenRow {
    const char* Name; ///< the screen's class
    void (*Build)(SceneObject& i_Screen);
};

/// A later screen covers an earlier one.
// clang-format off
const std::vector<ScreenRow> k_Screens = {
    // The mini-games' screens

    // Offers, chats and results

    // Settings and consent
};
// clang-format on

} // namespace

SceneObject& AddScreen(SceneObject& i_Screens, std::string i_Name, const BuildFunction& i_Build) {
    RectTransform& screen = AddRect(i_Screens, std::move(i_Name));
    screen.Stretch();
    i_Build(screen.Object());
    return screen.Object();
}

void AddScreens(SceneObject& i_Root) {
    SceneObject& screens = AddScreenCanvas(i_Root, "Screens", eCanvasOrder::Screens);
    screens.Add<MenuScreensRefs>();
    for (const ScreenRow& row : k_Screens) AddScreen(screens, row.Name, row.Build);
}

} // namespace Cellblock
