#pragma once

#include "framework/Game.h"
#include "framework/core/eExecutionOrder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cellblock {

class MenuScreenBase;

/// On the root of all screens: at creation it registers each screen below it, active or not, under its class name.
class MenuScreensRefs final : public Component {
public:
    struct Entry {
        std::string Name;
        Ref<MenuScreenBase> Screen;
    };

    /// Registers the screen, unless the name is taken.
    void AddScreen(std::string i_Name, MenuScreenBase& i_MenuScreenBase);
    /// The screen of that name, or null.
    MenuScreenBase* FindScreen(std::string_view i_Name) const;
    /// In the order of registration.
    const std::vector<Entry>& MenuScreenList() const { return m_MenuScreenList; }

    /// The screens that `HideAllScreens` hides: those that `reloadScreensList` found, or a template's own list.
    std::vector<Ref<MenuScreenBase>> ScreensList;
    /// Deactivates every screen of `ScreensList`.
    void HideAllScreens();
    /// Lists the screen on each direct child, in child order.
    void reloadScreensList();

    int ExecutionOrder() const override { return eExecutionOrder::MenuScreenRef; }

protected:
    void OnCreate() override;

private:
    std::vector<Entry> m_MenuScreenList;
};

} // namespace Cellblock
