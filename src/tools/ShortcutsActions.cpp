/*
 * Lists the debug actions by reflection over the constants that hold them, and works out which
 * ones are still free by removing those bound in the settings' shortcut groups.
 */
#include "tools/ShortcutsActions.h"

#include "services/settings/GameSettings.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Cellblock {

// The lists below see only what is described here, in this order. A new constant left out of it
// still compiles, but is never offered for a binding.
BOOST_DESCRIBE_STRUCT(ShortcutsActionsBase, (),
                      (LevelComplete, LevelFailedWithRevive, LevelFailed, PrevLevel, NextLevel, ResetLevel, ResetGame,
                       ToggleGameLoopButtons, ToggleGDPRScreen, ShowBanner, HideBanner, EditorPauseToggle,
                       OpenGameSettings, OpenGameConfig, SetExtendedHierarchy, OpenQAReport))

std::vector<std::string_view> ShortcutsActionsBase::Fields() {
    using namespace boost::describe;
    std::vector<std::string_view> names;
    boost::mp11::mp_for_each<describe_members<ShortcutsActionsBase, mod_public | mod_static>>(
        [&](auto i_Field) { names.emplace_back(i_Field.name); });
    return names;
}

std::vector<ShortcutsActionsBase::Field> ShortcutsActionsBase::AllFields() {
    using namespace boost::describe;
    std::vector<Field> fields;
    // For a static member the descriptor holds a plain pointer, so it is read without an object.
    boost::mp11::mp_for_each<describe_members<ShortcutsActionsBase, mod_public | mod_static>>(
        [&](auto i_Field) { fields.emplace_back(i_Field.name, *i_Field.pointer); });
    return fields;
}

std::vector<std::pair<std::string_view, std::string_view>> ShortcutsKeysCombination::ShortcutActions() const {
    return ShortcutsActionsBase::NotUsedFields();
}

std::vector<ShortcutsActionsBase::Field> ShortcutsActionsBase::NotUsedFields() {
    std::vector<Field> fields = AllFields();
    // Compares action texts, not constant names: a binding to "Show Banner" removes the
    // `ShowBanner` entry. A binding still at "Undefined" matches none and removes nothing.
    for (const ShortcutsGroup& group : GameSettings::Instance().Shortcuts.ShortcutsGroup)
        for (const ShortcutsKeysCombination& binding : group.Shortcuts)
            std::erase_if(fields, [&](const Field& i_Field) { return i_Field.second == binding.Action; });
    if (fields.empty()) fields.emplace_back("Dummy", "Dummy");
    return fields;
}

} // namespace Cellblock
