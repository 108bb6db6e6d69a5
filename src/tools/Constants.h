#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Cellblock {

/// The names that the developer's build tools share: a build's Android manifest, the word for nothing chosen, and the
/// keys under which the tools keep their choices, each made from the player's data folder as it is when asked. The
/// game reads none of them.
struct Constants {
    static constexpr std::string_view k_AndroidManifestPath = "Assets/Plugins/Android/AndroidManifest.xml";
    static constexpr std::string_view k_None = "None";

    static std::string k_IsDebugLogsEditorPrefKey() { return prefKey("_IsDebugLogs"); }
    static std::string k_ScreenShotsEditorPrefKey() { return prefKey("_SavePath"); }
    static std::string k_BuildSaveEditorPrefKey() { return prefKey("_BuildSavePath"); }
    static std::string k_BuildAndroidEditorPrefKey() { return prefKey("_BuildAndroidPath"); }
    static std::string k_BuildIOSEditorPrefKey() { return prefKey("_BuildIOSPath"); }
    static std::string k_SignAPKEditorPrefKey() { return prefKey("_SignAPK"); }
    static std::string k_KeyStorePathEditorPrefKey() { return prefKey("_KeyStorePath"); }

    /// The first six keys, in order.
    static std::array<std::string, 6> EditorPrefKeys();

private:
    static std::string prefKey(std::string_view i_Suffix);
};

} // namespace Cellblock
