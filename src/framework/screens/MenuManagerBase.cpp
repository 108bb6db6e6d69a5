/*
 * Opens, closes and resets screens by name, and records the names of those that are open. A name
 * enters the record through OnMenu_ScreenOpenEnd and leaves it through OnMenu_ScreenCloseEnd or a
 * game reset. Without MenuScreensRefs no screen is found, and requests do nothing.
 */
#include "framework/screens/MenuManagerBase.h"

#include "framework/core/GameManagerBase.h"
#include "framework/screens/MenuScreensRefs.h"

namespace Cellblock {

void MenuManagerBase::OnEnable() {
    Singleton::OnEnable();
    Listen(GameManagerBase::OnGameReset, &MenuManagerBase::OnCoreLoop_Reset);
}

void MenuManagerBase::OpenMenuScreen(std::string_view i_MenuScreen) {
    if (MenuScreenBase* screen = findScreen(i_MenuScreen)) screen->Open();
}

void MenuManagerBase::CloseMenuScreen(std::string_view i_MenuScreen) {
    if (MenuScreenBase* screen = findScreen(i_MenuScreen)) screen->Close();
}

void MenuManagerBase::CloseAll() {
    forEachScreen(&MenuScreenBase::Close);
}

bool MenuManagerBase::IsScreenOpened(std::string_view i_MenuScreen) const {
    const MenuScreenBase* screen = findScreen(i_MenuScreen);
    // Asking a screen to open is not enough: this stays false until OnMenu_ScreenOpenEnd has added
    // its name.
    return screen && std::ranges::find(OpenedScreens, screen->Object().Name()) != OpenedScreens.end();
}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase& i_Screen) {
    OpenedScreens.push_back(i_Screen.Object().Name());
}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase& i_Screen) {
    const auto entry = std::ranges::find(OpenedScreens, i_Screen.Object().Name());
    // Removes one entry only, and ignores a screen that is not recorded, as after a reset has
    // cleared the list.
    if (entry != OpenedScreens.end()) OpenedScreens.erase(entry);
}

void MenuManagerBase::OnCoreLoop_Reset() {
    // Cleared first, so a name added while the screens reset is not lost.
    OpenedScreens.clear();
    forEachScreen(&MenuScreenBase::Reset);
}

MenuScreenBase* MenuManagerBase::findScreen(std::string_view i_Name) const {
    return MenuScreensRefs ? MenuScreensRefs->FindScreen(i_Name) : nullptr;
}

void MenuManagerBase::forEachScreen(void (MenuScreenBase::*i_Operation)()) {
    if (!MenuScreensRefs) return;
    // Entries without a screen are skipped.
    for (const auto& entry : MenuScreensRefs->MenuScreenList())
        if (entry.Screen) (*entry.Screen.*i_Operation)();
}

} // namespace Cellblock
