#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cellblock {

/// The names of the debug actions.
struct ShortcutsActionsBase {
    /// A constant's name and its value.
    using Field = std::pair<std::string_view, std::string_view>;

    static constexpr const char* LevelComplete = "Level Complete";
    static constexpr const char* LevelFailedWithRevive = "Level Failed With Revive";
    static constexpr const char* LevelFailed = "Level Failed";
    static constexpr const char* PrevLevel = "Previous Level";
    static constexpr const char* NextLevel = "Next Level";
    static constexpr const char* ResetLevel = "Reset Level";
    static constexpr const char* ResetGame = "Reset Game";
    static constexpr const char* ToggleGameLoopButtons = "Toggle GameLoop Buttons";
    static constexpr const char* ToggleGDPRScreen = "Toggle GDPR Screen";
    static constexpr const char* ShowBanner = "Show Banner";
    static constexpr const char* HideBanner = "Hide Banner";
    // For authoring tools; in the game they do nothing.
    static constexpr const char* EditorPauseToggle = "Editor Pause Toggle";
    static constexpr const char* OpenGameSettings = "Open Game Settings";
    static constexpr const char* OpenGameConfig = "Open Game Config";
    static constexpr const char* SetExtendedHierarchy = "Set Extended Hierarchy";
    static constexpr const char* OpenQAReport = "Open QA Report";

    /// The names of the actions, in order.
    static std::vector<std::string_view> Fields();
    /// Each of `Fields` with its action.
    static std::vector<Field> AllFields();
    /// The actions that no key combination is bound to; a single "Dummy" when all are.
    static std::vector<Field> NotUsedFields();
};

struct ShortcutsActions final : ShortcutsActionsBase {};

} // namespace Cellblock
