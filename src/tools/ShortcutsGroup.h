#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cellblock {

// Key bindings for the debug actions. They are records only: the game polls no keys for them.

BOOST_DEFINE_ENUM_CLASS(eShortcutKeyState, OnDown, OnUp, Pressing, NotPressing)

struct ShortcutKey {
    std::string Key; ///< the key's name
    eShortcutKeyState State = eShortcutKeyState::OnDown;
};

struct ShortcutsKeysCombination {
    std::vector<ShortcutKey> Keys;
    std::string Action = "Undefined"; ///< one of `ShortcutsActions`

    /// The actions that a binding may still take: those no group binds yet.
    std::vector<std::pair<std::string_view, std::string_view>> ShortcutActions() const;
};

struct ShortcutsGroup {
    std::string GroupName;
    std::vector<ShortcutsKeysCombination> Shortcuts;
};

struct GameSettings_ShortcutsEditor {
    bool EditMode = false;
    std::vector<Cellblock::ShortcutsGroup> ShortcutsGroup;
};

} // namespace Cellblock
