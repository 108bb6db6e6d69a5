/*
 * Makes each key by putting a suffix after the data folder's path, so keys differ wherever that
 * folder does.
 */
#include "tools/Constants.h"

#include "engine/platform/Device.h"

namespace Cellblock {

// `k_KeyStorePathEditorPrefKey` is not in this list.
std::array<std::string, 6> Constants::EditorPrefKeys() {
    return {k_IsDebugLogsEditorPrefKey(),  k_ScreenShotsEditorPrefKey(), k_BuildSaveEditorPrefKey(),
            k_BuildAndroidEditorPrefKey(), k_BuildIOSEditorPrefKey(),    k_SignAPKEditorPrefKey()};
}

std::string Constants::prefKey(std::string_view i_Suffix) {
    return Engine::Device::DataFolder() + std::string(i_Suffix);
}

} // namespace Cellblock
