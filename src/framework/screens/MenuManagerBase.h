#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrder.h"
#include "framework/screens/MenuScreenBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cellblock {

class MenuScreensRefs;

/// Opens and closes screens by class name, and resets them all with the game. An unregistered name does nothing.
class MenuManagerBase : public Singleton<MenuManagerBase> {
public:
    Ref<Cellblock::MenuScreensRefs> MenuScreensRefs; ///< set by the registry itself
    std::vector<std::string> OpenedScreens; ///< object names, once for each finished opening

    void OpenMenuScreen(std::string_view i_MenuScreen);
    void CloseMenuScreen(std::string_view i_MenuScreen);
    void CloseAll();
    /// Whether the screen has finished opening, and has not finished closing.
    bool IsScreenOpened(std::string_view i_MenuScreen) const;

    /// The registered screen of that class, or null.
    template <class T>
    T* GetMenuScreen() const {
        return dynamic_cast<T*>(findScreen(ShortTypeName(typeid(T))));
    }

    // What a screen reports as it opens and closes.
    virtual void OnMenu_ScreenOpenStart(MenuScreenBase&) {}
    virtual void OnMenu_ScreenOpenEnd(MenuScreenBase& i_Screen);
    virtual void OnMenu_ScreenCloseStart(MenuScreenBase&) {}
    virtual void OnMenu_ScreenCloseEnd(MenuScreenBase& i_Screen);

    int ExecutionOrder() const override { return eExecutionOrder::MenuManager; }

protected:
    void OnEnable() override;
    virtual void OnCoreLoop_Reset();

private:
    MenuScreenBase* findScreen(std::string_view i_Name) const;
    void forEachScreen(void (MenuScreenBase::*i_Operation)());
};

} // namespace Cellblock
