#include "services/engagement/FeedbackPopupOpenLogic.h"

#include "engine/platform/Preferences.h"
#include "framework/storage/StorageManager.h"

namespace Cellblock {

bool FeedbackPopupOpenBasicLogic::ShouldOpen() {
    constexpr std::string_view k_Key = "FeedbackPopupOpenBasicLogic_LastLevelShown";
    const int level = StorageManager::Instance().CurrentLevel();
    if (std::ranges::count(OpenOnLevels, level) == 0 || Preferences::GetInt(k_Key) == level) return false;
    Preferences::SetInt(k_Key, level);
    return true;
}

} // namespace Cellblock
