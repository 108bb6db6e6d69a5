/*
 * Fills a name registry once, at creation, and hides screens through a second list, `ScreensList`;
 * neither list feeds the other.
 */
#include "framework/screens/MenuScreensRefs.h"

#include "framework/screens/MenuManagerBase.h"
#include "framework/screens/MenuScreenBase.h"
#include "framework/util/FindFirst.h"

namespace Cellblock {

void MenuScreensRefs::OnCreate() {
    MenuManagerBase::Instance().MenuScreensRefs = this;
    // `typeid(*screen)` gives the object's actual class, the same name that `GetMenuScreen<T>`
    // asks for, so a screen is not found under its base class.
    for (MenuScreenBase* screen : Object().GetAllInChildren<MenuScreenBase>(eSearch::IncludeInactive))
        AddScreen(ShortTypeName(typeid(*screen)), *screen);
}

void MenuScreensRefs::AddScreen(std::string i_Name, MenuScreenBase& i_MenuScreenBase) {
    // The first screen of a class wins; a second one stays out of reach by name.
    if (!FindFirst(m_MenuScreenList, &Entry::Name, i_Name))
        m_MenuScreenList.push_back({std::move(i_Name), i_MenuScreenBase});
}

void MenuScreensRefs::HideAllScreens() {
    for (const Ref<MenuScreenBase>& screen : ScreensList)
        if (screen) screen->Object().SetActive(false);
}

void MenuScreensRefs::reloadScreensList() {
    ScreensList.clear();
    for (SceneObject* child : Object().Children())
        if (MenuScreenBase* screen = child->Get<MenuScreenBase>()) ScreensList.emplace_back(*screen);
}

MenuScreenBase* MenuScreensRefs::FindScreen(std::string_view i_Name) const {
    const Entry* entry = FindFirst(m_MenuScreenList, &Entry::Name, i_Name);
    return entry ? entry->Screen.Get() : nullptr;
}

} // namespace Cellblock
